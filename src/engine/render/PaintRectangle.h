#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace Engine {

class Painter;
class Texture;

/// For overlays: a plain or textured rectangle, in pixels from the bottom left.
void PaintRectangle(Painter& painter, const Rect& area, Color color, Ref<Texture> texture = nullptr);

}  // namespace Engine
