/*
 * Splits, joins, trims, replaces and converts text without keeping state between calls. Both
 * parsers share a template that accepts a number only if it uses up the whole text, and both case
 * changes share one loop over a range of letters. Split and Replace cut the handled part off the
 * front of their view and search what is left.
 */
#include "engine/base/Text.h"

#include <charconv>

namespace Engine::Text {

namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // An empty text, a leading blank or a number out of range sets an error, while "12a" reads as
    // 12 but stops before the end. Both cases give none.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char fromFirst, char toFirst) {
    constexpr int LetterCount = 26;
    std::string shifted(text);
    for (char& letter : shifted) {
        if (letter >= fromFirst && letter < fromFirst + LetterCount) {
            letter = static_cast<char>(letter - fromFirst + toFirst);
        }
    }
    return shifted;
}

}  // namespace

List<std::string> Split(std::string_view text, char separator) {
    List<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too, so "a," gives "a" and "", and an empty text
    // gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const List<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (int index = 0; index < pieces.Count(); ++index) {
        joined.append(index > 0 ? separator : "").append(pieces[index]);
    }
    return joined;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    // The result views the caller's characters, so it must not outlive them.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would be found at 0 forever, hence the test. Inserted text is not searched
    // again: with "aa" replaced by "b", "aaa" gives "ba".
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::optional<long long> ParseInteger(std::string_view text) {
    return ParseWhole<long long>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    return ParseWhole<double>(text);
}

std::string FromNumber(float number) {
    return fmt::format("{}", number);
}

std::string FromNumber(double number) {
    return fmt::format("{}", number);
}

}  // namespace Engine::Text
