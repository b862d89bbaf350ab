#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/text/Fonts.h"

namespace Engine {

class AlphaTexture;

/// One texture with the distance fields of all characters and icons drawn so far, each made when first asked for.
class GlyphAtlas {
public:
    /// Texels around each glyph, which bounds how far outlines and shadows reach.
    static constexpr int Spread = 8;

    struct Glyph {
        Rect Area;  ///< ems from the pen
        Rect Uv;
        float TexelsPerEm = 0.0f;
    };

    Glyph Find(Typeface face, char32_t character);
    AlphaTexture& Sheet();

    /// Starts afresh if a glyph found no room. Call between frames, when nothing painted refers to the atlas.
    void MakeRoom();

private:
    Glyph Add(Typeface face, char32_t character);
    bool FindPlace(int width, int height);

    Ref<AlphaTexture> sheet;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    int nextX = 0;  ///< glyphs stand side by side on shelves
    int shelfBottom = 0;
    int shelfTop = 0;
    bool isFull = false;
};

}  // namespace Engine
