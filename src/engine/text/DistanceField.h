#pragma once

#include "engine/text/Fonts.h"

namespace Engine {

/// Turns a glyph's coverage into distances to its outline, from which a shader draws it sharp at any size, and with
/// an outline or a soft shadow. The result is `spread` pixels larger on each side. It is 128 on the outline, 255 at
/// `spread` pixels inside and 0 at `spread` pixels outside.
GlyphBitmap ToDistanceField(const GlyphBitmap& coverage, int spread);

}  // namespace Engine
