#pragma once

#include "engine/base/List.h"
#include "engine/math/Geometry.h"

/// Geometry on the ground plane. The y of a `Vector2` or a `Rect` is the world's z.
namespace Art {

using Polygon = Engine::List<Engine::Vector2>;

/// A point of the compass, in quarter turns clockwise from north.
struct Heading {
    int Quarters = 0;

    static const Heading North, East, South, West;
    static const Heading All[4];

    constexpr Heading Turned(int quarters) const { return {(Quarters + quarters + 4) % 4}; }
    constexpr Heading Right() const { return Turned(1); }
    constexpr Heading Back() const { return Turned(2); }
    constexpr Heading Left() const { return Turned(-1); }
    constexpr bool IsNorthSouth() const { return Quarters % 2 == 0; }
    constexpr float Yaw() const { return 90.0f * static_cast<float>(Quarters); }

    constexpr Engine::Vector2 Direction() const {
        const float sign = Quarters < 2 ? 1.0f : -1.0f;
        return IsNorthSouth() ? Engine::Vector2{0.0f, sign} : Engine::Vector2{sign, 0.0f};
    }

    /// The one of a size's two lengths that lies along this heading.
    constexpr float Along(Engine::Vector2 size) const { return IsNorthSouth() ? size.y : size.x; }
};

inline constexpr Heading Heading::North{0}, Heading::East{1}, Heading::South{2}, Heading::West{3};
inline constexpr Heading Heading::All[4] = {{0}, {1}, {2}, {3}};

constexpr Engine::Vector3 AtHeight(Engine::Vector2 point, float height) {
    return {point.x, height, point.y};
}

/// Positive when `b` lies anticlockwise of `a`.
constexpr float Cross(Engine::Vector2 a, Engine::Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

constexpr Engine::Rect RectAround(Engine::Vector2 center, Engine::Vector2 size) {
    return Engine::Rect::FromCorners(center - size / 2.0f, center + size / 2.0f);
}

/// From any two opposite corners.
constexpr Engine::Rect RectBetween(Engine::Vector2 a, Engine::Vector2 b) {
    return Engine::Rect::FromCorners(Engine::Vector2::Min(a, b), Engine::Vector2::Max(a, b));
}

Engine::Rect RectAround(const Polygon& points);

/// Anticlockwise.
Polygon CornersOf(const Engine::Rect& rect);

/// The rectangles that are left when a hole is cut out: at most four.
Engine::List<Engine::Rect> Subtract(const Engine::Rect& rect, const Engine::Rect& hole);

bool Encloses(const Polygon& polygon, Engine::Vector2 point);

/// Moves each edge of an anticlockwise polygon inwards by its own distance; edge n starts at corner n.
Polygon InsetEdges(const Polygon& polygon, const Engine::List<float>& distances);

/// Whether a polygon runs anticlockwise round a point from which all of its edges can be seen.
bool WindsRound(const Polygon& polygon, Engine::Vector2 center);

/// A convex part of the band between two polygons.
struct Wedge {
    Polygon Corners;    ///< anticlockwise: inner, outer, outer, inner
    int OuterEdge = 0;  ///< the edge of the outer polygon that it touches
};

/// Cuts the band between two polygons that both wind round `center` into wedges, along rays from there.
Engine::List<Wedge> WedgesBetween(const Polygon& inner, const Polygon& outer, Engine::Vector2 center);

}  // namespace Art
