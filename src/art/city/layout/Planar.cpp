/*
 * Polygon and rectangle geometry for the ground plane, built on the sign of Cross: positive means
 * a turn to the left. InsetEdges and WedgesBetween both find their new corners with Meet.
 * WindsRound tests what WedgesBetween needs of both its polygons, as EdgeTowards throws when it
 * finds no edge in a direction.
 */
#include "art/city/layout/Planar.h"

#include <cmath>

namespace Art {

using namespace Engine;

namespace {

constexpr float Hair = 1e-3f;

Vector2 After(const Polygon& polygon, int corner) {
    return polygon[(corner + 1) % polygon.Count()];
}

// Counts anticlockwise from east, as atan2 does, unlike a Heading, which goes clockwise from
// north.
Vector2 DirectionAt(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Where two lines meet, each given as a point and a direction. Parallel lines give the second point.
Vector2 Meet(Vector2 first, Vector2 firstDirection, Vector2 second, Vector2 secondDirection) {
    // From (0, 0) along (2, 0), a line through (3, -1) along (0, 1) gives turn = 2 and a cross
    // product of 3, so the point is 1.5 directions on, at (3, 0).
    const float turn = Cross(firstDirection, secondDirection);
    if (std::abs(turn) < Hair) {
        return second;
    }
    return first + firstDirection * (Cross(second - first, secondDirection) / turn);
}

int EdgeTowards(const Polygon& polygon, Vector2 center, Vector2 direction) {
    for (int edge = 0; edge < polygon.Count(); ++edge) {
        // A ray through a corner counts for the edge that starts there and not for the one that
        // ends there, so neighbouring edges do not both claim it.
        if (Cross(polygon[edge] - center, direction) >= 0.0f &&
            Cross(direction, After(polygon, edge) - center) > 0.0f) {
            return edge;
        }
    }
    throw Error("An outline does not wind round ({}, {})", center.x, center.y);
}

Vector2 PointOnEdge(const Polygon& polygon, int edge, Vector2 center, float radians) {
    return Meet(polygon[edge], After(polygon, edge) - polygon[edge], center, DirectionAt(radians));
}

}  // namespace

Rect RectAround(const Polygon& points) {
    Vector2 least = points.front();
    Vector2 most = least;
    for (const Vector2 point : points) {
        least = Vector2::Min(least, point);
        most = Vector2::Max(most, point);
    }
    return Rect::FromCorners(least, most);
}

Polygon CornersOf(const Rect& rect) {
    return {rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}};
}

List<Rect> Subtract(const Rect& rect, const Rect& hole) {
    // The hole is shrunk by a hair, so that one which merely touches leaves the rectangle whole.
    if (!rect.Overlaps(hole.Grown(-Hair))) {
        return {rect};
    }
    const Vector2 low = Vector2::Max(rect.Min(), hole.Min());
    const Vector2 high = Vector2::Min(rect.Max(), hole.Max());
    // The left and right parts take the full height, and the other two only the width of the hole,
    // so none overlap. A hole that covers everything leaves an empty list.
    List<Rect> rest{Rect::FromCorners(rect.Min(), {low.x, rect.Max().y}),
                    Rect::FromCorners({high.x, rect.y}, rect.Max()),
                    Rect::FromCorners({low.x, rect.y}, {high.x, low.y}),
                    Rect::FromCorners({low.x, high.y}, {high.x, rect.Max().y})};
    rest.RemoveIf([](const Rect& part) { return part.width < Hair || part.height < Hair; });
    return rest;
}

bool Encloses(const Polygon& polygon, Vector2 point) {
    bool inside = false;
    for (int edge = 0; edge < polygon.Count(); ++edge) {
        const Vector2 from = polygon[edge];
        const Vector2 to = After(polygon, edge);
        // Counts the edges that lie east of the point, and an odd number means inside. Comparing
        // the side with the edge's direction makes this work for either winding.
        if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0.0f) == (to.y > from.y)) {
            inside = !inside;
        }
    }
    return inside;
}

Polygon InsetEdges(const Polygon& polygon, const List<float>& distances) {
    const auto direction = [&](int edge) { return (After(polygon, edge) - polygon[edge]).Normalized(); };
    const auto start = [&](int edge) {
        return polygon[edge] + Vector2{-direction(edge).y, direction(edge).x} * distances[edge];
    };
    Polygon inset;
    for (int edge = 0; edge < polygon.Count(); ++edge) {
        const int before = (edge + polygon.Count() - 1) % polygon.Count();
        // Corner n is where the shifted edges n - 1 and n meet. If they run parallel, Meet gives
        // the shifted start of edge n.
        inset.push_back(Meet(start(before), direction(before), start(edge), direction(edge)));
    }
    return inset;
}

bool WindsRound(const Polygon& polygon, Vector2 center) {
    for (int edge = 0; edge < polygon.Count(); ++edge) {
        if (Cross(polygon[edge] - center, After(polygon, edge) - center) <= 0.0f) {
            return false;
        }
    }
    // The loop already turns down one or two points, so this settles the empty polygon.
    return polygon.Count() >= 3;
}

List<Wedge> WedgesBetween(const Polygon& inner, const Polygon& outer, Vector2 center) {
    List<float> angles;
    for (const Polygon* polygon : {&inner, &outer}) {
        for (const Vector2 corner : *polygon) {
            angles.push_back(std::atan2(corner.y - center.y, corner.x - center.x));
        }
    }
    std::ranges::sort(angles);
    // The first ray comes again a full turn later, so that the last wedge closes the circle.
    angles.push_back(angles.front() + 2.0f * Math::Pi);

    List<Wedge> wedges;
    for (int index = 0; index + 1 < angles.Count(); ++index) {
        const float from = angles[index];
        const float to = angles[index + 1];
        if (to - from < TinyLength) {
            continue;
        }
        // Between two neighbouring rays neither polygon has a corner, so the middle ray picks the
        // one edge of each that bounds the whole wedge. The bounding rays may run through corners,
        // where the choice would be unclear.
        const Vector2 middle = DirectionAt((from + to) / 2.0f);
        const int innerEdge = EdgeTowards(inner, center, middle);
        const int outerEdge = EdgeTowards(outer, center, middle);
        wedges.push_back({{PointOnEdge(inner, innerEdge, center, from), PointOnEdge(outer, outerEdge, center, from),
                           PointOnEdge(outer, outerEdge, center, to), PointOnEdge(inner, innerEdge, center, to)},
                          outerEdge});
    }
    return wedges;
}

}  // namespace Art
