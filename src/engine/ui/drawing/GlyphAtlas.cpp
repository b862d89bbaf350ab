/*
 * Draws a glyph when it is first asked for, turns it into a distance field and packs it on shelves
 * that climb one sheet. Find answers from a map and calls Add for what is missing. Once a glyph
 * finds no room, no more are placed until MakeRoom empties map, shelves and sheet together.
 */
#include "engine/ui/drawing/GlyphAtlas.h"

#include "engine/render/AlphaTexture.h"
#include "engine/text/DistanceField.h"

namespace Engine {

namespace {

constexpr int SheetWidth = 2048;
constexpr int SheetHeight = 1024;
constexpr int TextTexelsPerEm = 48;
constexpr int IconTexelsPerEm = 72;

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::Find(Typeface face, char32_t character) {
    const std::uint64_t key = static_cast<std::uint64_t>(face) << 32U | character;
    const auto found = glyphs.find(key);
    // Empty results are stored too, so a blank or unplaced character is not rasterized again on
    // each request.
    return (found != glyphs.end() ? found : glyphs.emplace(key, Add(face, character)).first)->second;
}

AlphaTexture& GlyphAtlas::Sheet() {
    if (!sheet) {
        sheet = AlphaTexture::Create(SheetWidth, SheetHeight);
    }
    return *sheet;
}

void GlyphAtlas::MakeRoom() {
    if (std::exchange(isFull, false)) {
        glyphs.clear();
        nextX = 0;
        shelfBottom = 0;
        shelfTop = 0;
        Sheet().Clear();
    }
}

GlyphAtlas::Glyph GlyphAtlas::Add(Typeface face, char32_t character) {
    const int texelsPerEm = face == Typeface::Icons ? IconTexelsPerEm : TextTexelsPerEm;
    const GlyphBitmap coverage = Fonts::Rasterize(face, character, texelsPerEm);
    const GlyphBitmap field = ToDistanceField(coverage, Spread);
    // A blank character stops the test early and so takes no room on a shelf.
    if (coverage.Values.empty() || !FindPlace(field.Width, field.Height)) {
        return {};
    }
    Sheet().Write(nextX, shelfBottom, field.Width, field.Values);
    // Serves both rectangles: a field 64 texels wide at 48 per em spans 1.33 ems, and 64 / 2048 =
    // 0.03125 of the sheet.
    const auto scaled = [&](int left, int bottom, int across, int up) {
        const auto over = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
        return Rect{over(left, across), over(bottom, up), over(field.Width, across), over(field.Height, up)};
    };
    const Glyph glyph{scaled(field.Left, field.Bottom, texelsPerEm, texelsPerEm),
                      scaled(nextX, shelfBottom, SheetWidth, SheetHeight), static_cast<float>(texelsPerEm)};
    nextX += field.Width;
    return glyph;
}

bool GlyphAtlas::FindPlace(int width, int height) {
    if (nextX + width > SheetWidth) {
        nextX = 0;
        shelfBottom = shelfTop;
    }
    // The tallest glyph sets where the next shelf begins: heights 60 and 40 from 100 give 160.
    shelfTop = std::max(shelfTop, shelfBottom + height);
    isFull |= shelfTop > SheetHeight;
    return !isFull;
}

}  // namespace Engine
