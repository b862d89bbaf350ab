/*
 * Builds four vertices from the corners of a unit square, which serve both as texture coordinates
 * and to place the pixels, and hands them to the painter as one quad.
 */
#include "engine/render/PaintRectangle.h"

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace Engine {

void PaintRectangle(Painter& painter, const Rect& area, Color color, Ref<Texture> texture) {
    const auto corner = [&](float u, float v) {
        return PaintVertex{{area.x + u * area.width, area.y + v * area.height, 0.0f}, {u, v}, color, {}};
    };
    const std::array corners{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    painter.Quads({.Texture = texture ? &*texture : nullptr}, corners);
}

}  // namespace Engine
