/*
 * Reads the installed fonts through FreeType and hands out advances, bitmaps and icon characters.
 * One FontLibrary, built on first use, holds the open faces, the icon names and a cache of
 * advances, and the public functions all go through it except FileOf, which needs only the table
 * of paths. Rasterize changes the pixel size of a shared face, while Advance works in font units
 * and so does not depend on that size.
 */
#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Error.h"

namespace Engine {

namespace {

// The package travels with the path so that the error can say what to install.
struct FontFile {
    const char* Path;
    const char* Package;
};

constexpr const char* TextPackage = "fonts-inter";
constexpr const char* IconPackage = "fonts-material-design-icons-iconfont";

/// In the order of `Typeface`.
constexpr std::array<FontFile, 4> FaceFiles{{
    {"/usr/share/fonts/opentype/inter/Inter-Medium.otf", TextPackage},
    {"/usr/share/fonts/opentype/inter/Inter-Bold.otf", TextPackage},
    {"/usr/share/fonts/opentype/inter/Inter-Black.otf", TextPackage},
    {"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf", IconPackage},
}};

/// The icon font holds no names. This style sheet does, in lines such as `"zoom_in": e8ff,`.
constexpr FontFile IconNamesFile{"/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss", IconPackage};

[[noreturn]] void ReportMissing(const FontFile& file) {
    throw Error("The font file {} is missing: install the package {}.", file.Path, file.Package);
}

// Maps icon names to characters. In `"zoom_in": e8ff,` the separator is found at the closing
// quote, the name is what lies between it and the first quote, and the number is read as
// hexadecimal up to the comma, giving 0xE8FF.
std::map<std::string, char32_t, std::less<>> ReadIconNames() {
    std::ifstream file(IconNamesFile.Path);
    if (!file) {
        ReportMissing(IconNamesFile);
    }
    constexpr std::string_view Separator = "\": ";
    constexpr int Hexadecimal = 16;
    std::map<std::string, char32_t, std::less<>> icons;
    for (std::string line; std::getline(file, line);) {
        const std::size_t nameEnd = line.find(Separator);
        // Lines without the separator are skipped, as they name no icon.
        if (nameEnd != std::string::npos) {
            const std::size_t nameStart = line.find('"') + 1;
            const auto code = std::stoul(line.substr(nameEnd + Separator.size()), nullptr, Hexadecimal);
            // If a name comes twice, emplace keeps the first.
            icons.emplace(line.substr(nameStart, nameEnd - nameStart), static_cast<char32_t>(code));
        }
    }
    return icons;
}

class FontLibrary {
public:
    FontLibrary() : icons(ReadIconNames()) {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) {
            throw Error("FreeType cannot start.");
        }
        // Owned before the faces are opened: if one of them fails, the library is still released,
        // along with the faces opened so far.
        library.reset(opened);
        for (std::size_t index = 0; index < faces.size(); ++index) {
            if (FT_New_Face(opened, FaceFiles[index].Path, 0, &faces[index].Handle) != 0) {
                ReportMissing(FaceFiles[index]);
            }
        }
    }

    FT_Face Handle(Typeface face) const { return faces.at(static_cast<std::size_t>(face)).Handle; }

    float Advance(Typeface typeface, char32_t character) {
        Face& face = faces.at(static_cast<std::size_t>(typeface));
        // One lookup serves both cases: a new character gets an entry of 0, which is filled in
        // just below.
        const auto [entry, isNew] = face.Advances.try_emplace(character);
        if (isNew) {
            FT_Fixed units = 0;
            // FT_LOAD_NO_SCALE gives the advance in font units, so 1024 units in a font of 2048 to
            // the em make 0.5. A character that the font lacks has index 0 and gets the advance of
            // the font's missing-glyph shape.
            FT_Get_Advance(face.Handle, FT_Get_Char_Index(face.Handle, character), FT_LOAD_NO_SCALE, &units);
            entry->second = static_cast<float>(units) / static_cast<float>(face.Handle->units_per_EM);
        }
        return entry->second;
    }

    std::optional<char32_t> FindIcon(std::string_view name) const {
        const auto found = icons.find(name);
        return found == icons.end() ? std::nullopt : std::optional(found->second);
    }

private:
    struct Face {
        FT_Face Handle = nullptr;  ///< closed with the library
        std::unordered_map<char32_t, float> Advances;
    };

    std::map<std::string, char32_t, std::less<>> icons;
    // FT_Done_FreeType also closes every face opened from the library, so the faces need no
    // closing of their own.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, &FT_Done_FreeType};
    std::array<Face, FaceFiles.size()> faces;
};

FontLibrary& Library() {
    // Built by the first call. If the constructor throws, the next call tries again.
    static FontLibrary library;
    return library;
}

}  // namespace

void Fonts::Load() {
    // Only the construction matters here: calling this early brings out a missing font before any
    // text is needed.
    Library();
}

const char* Fonts::FileOf(Typeface face) {
    return FaceFiles.at(static_cast<std::size_t>(face)).Path;
}

float Fonts::Advance(Typeface face, char32_t character) {
    return Library().Advance(face, character);
}

GlyphBitmap Fonts::Rasterize(Typeface face, char32_t character, int pixelsPerEm) {
    FT_Face handle = Library().Handle(face);
    // A width of 0 means the same as the height. The size stays with the shared face, so it is set
    // for each character.
    FT_Set_Pixel_Sizes(handle, 0, static_cast<FT_UInt>(pixelsPerEm));
    // Without hinting the outline is not snapped to the pixel grid, so its shape stays true when
    // the bitmap is scaled. A character that cannot be loaded gives an empty bitmap.
    if (FT_Load_Char(handle, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    const FT_Bitmap& rendered = handle->glyph->bitmap;
    GlyphBitmap bitmap;
    bitmap.Width = static_cast<int>(rendered.width);
    bitmap.Height = static_cast<int>(rendered.rows);
    bitmap.Left = handle->glyph->bitmap_left;
    // FreeType measures up to the top edge: a top of 10 and a height of 13 put the bottom at -3,
    // below the baseline.
    bitmap.Bottom = handle->glyph->bitmap_top - bitmap.Height;
    // FreeType's rows run from the top down here, so they are copied backwards. The pitch may
    // exceed the width, hence the step by pitch and the copy of Width bytes. The copy is needed
    // because the next load reuses the glyph's buffer.
    for (int row = bitmap.Height - 1; row >= 0; --row) {
        const unsigned char* start = rendered.buffer + static_cast<std::ptrdiff_t>(row) * rendered.pitch;
        bitmap.Values.insert(bitmap.Values.end(), start, start + bitmap.Width);
    }
    return bitmap;
}

std::optional<char32_t> Fonts::FindIcon(std::string_view name) {
    return Library().FindIcon(name);
}

char32_t Fonts::Icon(std::string_view name) {
    if (const std::optional<char32_t> icon = FindIcon(name)) {
        return *icon;
    }
    throw Error("There is no icon named \"{}\"", name);
}

}  // namespace Engine
