/*
 * Builds a box and trims it in place by half-planes, visiting the corners in order so that the
 * outline stays convex and keeps its direction.
 */
#include "engine/ui/drawing/ConvexPolygon.h"

namespace Engine {

ConvexPolygon ConvexPolygon::Box(Vector2 minimum, Vector2 maximum) {
    ConvexPolygon box;
    box.corners = {minimum, Vector2(minimum.x, maximum.y), maximum, Vector2(maximum.x, minimum.y)};
    box.count = 4;
    return box;
}

void ConvexPolygon::Cut(Vector2 normal, float offset) {
    const ConvexPolygon whole = *this;
    count = 0;
    for (std::size_t index = 0; index < whole.count; ++index) {
        const Vector2 from = whole.corners[index];
        const Vector2 to = whole.corners[(index + 1) % whole.count];
        const float fromDepth = normal.x * from.x + normal.y * from.y + offset;
        const float toDepth = normal.x * to.x + normal.y * to.y + offset;
        if (fromDepth >= 0.0f) {
            corners.at(count++) = from;
        }
        if ((fromDepth >= 0.0f) != (toDepth >= 0.0f)) {
            // The new corner lies where the depth reaches zero: from 3 to -1 it is 3/4 along. The
            // depths lie on different sides, so their difference is not zero.
            corners.at(count++) = from + (to - from) * (fromDepth / (fromDepth - toDepth));
        }
    }
}

}  // namespace Engine
