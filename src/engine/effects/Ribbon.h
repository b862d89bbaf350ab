#pragma once

#include <span>

#include "engine/base/List.h"
#include "engine/math/Color.h"
#include "engine/render/Painter.h"

namespace Engine {

struct RibbonPoint {
    Vector3 Position;
    float Width = 0.0f;
    Engine::Color Color;
};

/// Quads along a path, turned towards the eye. Texture u runs from 0 to 1 by length and v across; `Extra.x` is the
/// length so far in metres.
List<PaintVertex> BuildRibbon(std::span<const RibbonPoint> points, Vector3 eye);

}  // namespace Engine
