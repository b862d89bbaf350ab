/*
 * Turns text with tags into a flat list of characters, each with its face, scale, tint and link.
 * The parser eats the text from the front: a tag that it understands changes the open values or
 * adds an icon, and anything else becomes a character stamped with the values open at that moment.
 * Each kind of tag has a stack of its own, so tags of different kinds may overlap and close in any
 * order.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "engine/base/Text.h"

namespace Engine {

namespace {

constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Removes the first character from UTF-8 text. A malformed byte reads as the replacement character.
char32_t TakeCharacter(std::string_view& text) {
    constexpr int LongestSequence = 4;
    constexpr int BitsPerContinuation = 6;
    constexpr unsigned ContinuationBits = 0x3FU;

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the length: none for ASCII, two to four for a longer sequence. A
    // single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > LongestSequence) {
        return ReplacementCharacter;
    }
    // Keeps the lead byte's payload. For C3 A9 the length is 2 and the mask 0x1F, which leaves 3;
    // the loop then makes 3 * 64 + 0x29 = 0xE9.
    char32_t code = lead & (0x7FU >> length);
    for (int index = 1; index < length; ++index) {
        // The unfitting byte stays in the text, so a good character after a broken sequence is not
        // lost.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) {
            return ReplacementCharacter;
        }
        code = (code << BitsPerContinuation) | (static_cast<unsigned char>(text.front()) & ContinuationBits);
        text.remove_prefix(1);
    }
    return code;
}

std::string_view Unquoted(std::string_view text) {
    // The size check keeps a lone quote from counting as both ends.
    const bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

std::optional<float> ParsePercentage(std::string_view text) {
    int percent = 0;
    const char* end = text.data() + text.size();
    const char* rest = std::from_chars(text.data(), end, percent).ptr;
    // A failed or overflowing parse leaves percent at 0 and is refused here. "150%" gives 1.5,
    // while "150" and "150 %" give nothing.
    if (percent <= 0 || std::string_view(rest, end) != "%") {
        return std::nullopt;
    }
    return static_cast<float>(percent) / 100.0f;
}

/// The values of one kind of tag that are open, above the value that holds without any.
template <class T>
class OpenTags {
public:
    explicit OpenTags(T outside) : values{outside} {}

    const T& Current() const { return values.back(); }

    // Without a value nothing is opened and the result is false, which makes the tag show as text.
    // Value is separate from T because the tints hold optional colours but are opened with
    // definite ones.
    template <class Value>
    bool Open(const std::optional<Value>& value) {
        if (value) {
            values.push_back(*value);
        }
        return value.has_value();
    }

    // The outside value is never removed, so Current has something to return. A closing tag too
    // many is accepted and has no effect.
    bool Close() {
        if (values.size() > 1) {
            values.pop_back();
        }
        return true;
    }

private:
    std::vector<T> values;
};

class Parser {
public:
    using FindColor = std::optional<Color> (*)(std::string_view name);

    Parser(Typeface face, FindColor findColor) : findColor(findColor), faces(face) {}

    // Moves the result out, so a parser serves for one text; the && allows the call only on an
    // rvalue.
    RichText Read(std::string_view text) && {
        while (!text.empty()) {
            const std::size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (tagEnd != std::string_view::npos && ApplyTag(text.substr(1, tagEnd - 1))) {
                text.remove_prefix(tagEnd + 1);
            } else {
                // Only the '<' of an unknown tag is taken, and the search goes on right behind it:
                // "<<b>" shows one '<' and then opens bold.
                Append(TakeCharacter(text), faces.Current());
            }
        }
        return std::move(result);
    }

private:
    void Append(char32_t code, Typeface face) {
        result.Characters.push_back({code, face, scales.Current(), tints.Current(), links.Current()});
    }

    bool ApplyTag(std::string_view tag) {
        // Splits at the first '=', so a link's value may contain more of them. Only the name is
        // lowered here, because links keep their case.
        const std::size_t equals = tag.find('=');
        const std::string name = Text::ToLower(tag.substr(0, equals));
        return equals == std::string_view::npos ? ApplyPlainTag(name)
                                                : ApplyValueTag(name, Unquoted(tag.substr(equals + 1)));
    }

    bool ApplyPlainTag(const std::string& name) {
        if (name == "b") {
            // Bold inside Regular gives Bold, and inside Bold gives Black, so nested tags, or a
            // text that starts out bold, still stand out.
            return faces.Open(std::optional(faces.Current() == Typeface::Regular ? Typeface::Bold : Typeface::Black));
        }
        return (name == "/b" && faces.Close()) || (name == "/color" && tints.Close()) ||
               (name == "/size" && scales.Close()) || (name == "/link" && links.Close());
    }

    bool ApplyValueTag(const std::string& name, std::string_view value) {
        if (name == "color") {
            return tints.Open(findColor(Text::ToLower(value)));
        }
        if (name == "size") {
            return scales.Open(ParsePercentage(value));
        }
        if (name == "link") {
            // The link is stored first, so its index is the size less one. Characters carry that
            // index, or -1 outside any link.
            result.Links.emplace_back(value);
            return links.Open(std::optional(static_cast<int>(result.Links.size()) - 1));
        }
        // Unknown names also end here without an icon, and so return false. An icon keeps the
        // current scale, tint and link but has its own face, and needs no closing tag.
        const std::optional<char32_t> icon = name == "icon" ? Fonts::FindIcon(Text::ToLower(value)) : std::nullopt;
        if (icon) {
            Append(*icon, Typeface::Icons);
        }
        return icon.has_value();
    }

    FindColor findColor;
    RichText result;
    OpenTags<Typeface> faces;
    OpenTags<float> scales{1.0f};
    OpenTags<std::optional<Color>> tints{std::nullopt};
    OpenTags<int> links{-1};
};

}  // namespace

RichText ParseRichText(std::string_view text, Typeface face, Parser::FindColor findColor) {
    return Parser(face, findColor).Read(text);
}

}  // namespace Engine
