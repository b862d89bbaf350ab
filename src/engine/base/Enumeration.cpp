/*
 * Turns the compiler's printed list of enumeration values into pairs of name and number, which
 * both look-ups search from the front.
 */
#include "engine/base/Enumeration.h"

#include <cctype>

#include "engine/base/Text.h"

namespace Engine {

EnumTable::EnumTable(std::string_view spelling, int firstValue) {
    // GCC spells "... Values = {(Side)-1, Side::Left}]"; Clang uses angle brackets.
    const std::size_t start = spelling.find("= ") + 3;
    // The 3 steps over "= {", and the 2 taken off the end are "}]".
    const std::string_view values = spelling.substr(start, spelling.size() - start - 2);
    long long value = firstValue;
    for (const std::string& item : Text::Split(values, ',')) {
        // Side::Left is cut to Left, and (Side)-1 to -1, which the test below rejects as a bare
        // number.
        const std::string_view name = Text::Trim(std::string_view(item).substr(item.find_last_of(":)") + 1));
        if (!name.empty() && !std::isdigit(name.front()) && name.front() != '-') {
            members.push_back({std::string(name), value});
        }
        // Values without a name count too: from a first value of -1, (Side)-1 is passed over and
        // Side::Left gets 0.
        ++value;
    }
}

std::string EnumTable::NameOf(long long value) const {
    const EnumMember* member = members.FindIf([&](const EnumMember& each) { return each.Value == value; });
    return member ? member->Name : std::to_string(value);
}

std::optional<long long> EnumTable::ValueOf(std::string_view name) const {
    const EnumMember* member = members.FindIf([&](const EnumMember& each) { return each.Name == name; });
    return member ? std::optional(member->Value) : std::nullopt;
}

}  // namespace Engine
