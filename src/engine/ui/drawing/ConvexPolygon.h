#pragma once

#include <array>
#include <span>

#include "engine/math/Vector.h"

namespace Engine {

/// A small convex polygon that straight cuts trim. Fills and masks are both made of such cuts, so neither needs a draw
/// call of its own.
class ConvexPolygon {
public:
    /// A box, and one more corner for each cut: four by a rounded shape's corners, two by a fill and four by a mask,
    /// with some to spare.
    static constexpr std::size_t MostCorners = 16;

    static ConvexPolygon Box(Vector2 minimum, Vector2 maximum);

    std::span<const Vector2> Corners() const { return {corners.data(), count}; }

    /// Keeps the points p with Dot(normal, p) + offset >= 0.
    void Cut(Vector2 normal, float offset);

private:
    std::array<Vector2, MostCorners> corners{};
    std::size_t count = 0;
};

}  // namespace Engine
