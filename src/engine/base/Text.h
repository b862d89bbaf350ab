#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/List.h"

/// Small operations on text, all independent of the locale. Case is that of ASCII letters.
namespace Engine::Text {

/// The pieces between separators, empty ones included.
List<std::string> Split(std::string_view text, char separator);
std::string Join(const List<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);

/// Whether a byte of UTF-8 is a later part of a character, rather than the start of one.
constexpr bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// The number that the whole text spells, or none.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

/// The shortest text that reads back as the same number: 0.1f gives "0.1", 2.0f gives "2".
std::string FromNumber(float number);
std::string FromNumber(double number);

}  // namespace Engine::Text
