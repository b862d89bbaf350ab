#pragma once

#include "engine/math/Geometry.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// The middle of a rectangle, the middle of an edge, or a corner.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// Where the anchor lies, in fractions of a rectangle from its bottom left.
constexpr Vector2 FractionOf(Anchor anchor) {
    constexpr int Columns = 3;
    const int index = static_cast<int>(anchor);
    return Vector2{static_cast<float>(index % Columns), static_cast<float>(index / Columns)} / 2.0f;
}

/// The point at a fraction of a rectangle.
constexpr Vector2 PointIn(const Rect& area, Vector2 fraction) {
    return area.Min() + Vector2::Scale(area.Size(), fraction);
}

/// A rectangle of the given size that shares its anchor point with the area.
constexpr Rect AlignedIn(const Rect& area, Vector2 size, Anchor anchor) {
    const Vector2 corner = PointIn(area, FractionOf(anchor)) - Vector2::Scale(size, FractionOf(anchor));
    return {corner.x, corner.y, size.x, size.y};
}

/// Room kept free along the edges of a rectangle. In content: `16`, `[sides, top and bottom]` or
/// `[left, top, right, bottom]`.
struct Insets {
    static void Describe(TypeBuilder<Insets>& type);

    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;

    constexpr Vector2 Total() const { return {Left + Right, Top + Bottom}; }

    constexpr Rect Inside(const Rect& area) const {
        return {area.x + Left, area.y + Bottom, area.width - Total().x, area.height - Total().y};
    }

    constexpr bool operator==(const Insets&) const = default;
};

}  // namespace Engine
