#pragma once

#include <algorithm>

#include "engine/base/List.h"
#include "engine/math/Vector.h"

/// The outline of points on the ground as they are seen from above: the smallest convex ring round them, turning left,
/// without the points that lie on its sides. Fewer than three points have none.
inline Engine::List<Engine::Vector2> FlatOutline(Engine::List<Engine::Vector2> flat) {
    using Engine::Vector2;
    std::ranges::sort(flat, [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turnsLeft = [](Vector2 a, Vector2 b, Vector2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 1e-4f;
    };
    Engine::List<Vector2> hull;
    for (int pass = 0; pass < 2 && flat.size() >= 3; ++pass) {
        const std::size_t start = hull.size();
        for (const Vector2 point : flat) {
            while (hull.size() >= start + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point)) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(flat);
    }
    return hull;
}
