#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// The fonts of the game: three weights of text, and the icons.
enum class Typeface : std::uint8_t { Regular, Bold, Black, Icons };

/// One byte a pixel, bottom row first.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0;    ///< pixels from the pen to the left edge
    int Bottom = 0;  ///< pixels from the baseline up to the bottom edge
    std::vector<std::uint8_t> Values;
};

/// Measures and rasterises characters. Needs no graphics. Lengths are in ems; an icon fills the em square that stands
/// on its baseline.
namespace Fonts {

constexpr float CapitalHeight = 0.727f;

/// Opens the font files, as any other call does on first use. Throws an `Error` that names the missing package.
void Load();

const char* FileOf(Typeface face);

/// How far the pen moves past a character.
float Advance(Typeface face, char32_t character);

/// How much of each pixel a character covers.
GlyphBitmap Rasterize(Typeface face, char32_t character, int pixelsPerEm);

/// The character of a Material icon such as "directions_car"; none when there is no such icon.
std::optional<char32_t> FindIcon(std::string_view name);

/// As `FindIcon`, but throws for an unknown name.
char32_t Icon(std::string_view name);

}  // namespace Fonts

}  // namespace Engine
