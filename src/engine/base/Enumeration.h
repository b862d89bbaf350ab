#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/List.h"

/// Enumerations describe themselves: the names of an `enum class` come from the compiler, with no list to keep.
namespace Engine {

/// The values searched for members. Specialise it beside an enumeration that has members outside them.
template <class Enum>
struct EnumRange {
    static constexpr int First = std::is_signed_v<std::underlying_type_t<Enum>> ? -1 : 0;
    static constexpr int Last = 100;
};

struct EnumMember {
    std::string Name;
    long long Value = 0;
};

/// The members of one enumeration, in order of value.
class EnumTable {
public:
    /// Reads the compiler's spelling of consecutive values, in which a value without a name appears as a cast.
    EnumTable(std::string_view spelling, int firstValue);

    const List<EnumMember>& Members() const { return members; }

    /// The member's name, or the number when no member has this value.
    std::string NameOf(long long value) const;
    std::optional<long long> ValueOf(std::string_view name) const;

private:
    List<EnumMember> members;
};

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Offsets>
const char* SpellRange(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<Enum>(EnumRange<Enum>::First + Offsets)...>();
}

template <class Enum>
const EnumTable& EnumTableOf() {
    using Range = EnumRange<Enum>;
    static const EnumTable table(SpellRange<Enum>(std::make_integer_sequence<int, Range::Last - Range::First + 1>()),
                                 Range::First);
    return table;
}

template <class Enum>
std::string EnumName(Enum value) {
    return EnumTableOf<Enum>().NameOf(static_cast<long long>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<long long> value = EnumTableOf<Enum>().ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <class Enum>
List<Enum> EnumValues() {
    List<Enum> values;
    for (const EnumMember& member : EnumTableOf<Enum>().Members()) {
        values.push_back(static_cast<Enum>(member.Value));
    }
    return values;
}

}  // namespace Engine
