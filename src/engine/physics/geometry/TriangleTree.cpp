/*
 * Drops triangles without area, then files the rest in a bounds tree whose items point into the
 * triangle list, so that both searches can hand their callers the triangles themselves.
 */
#include "engine/physics/geometry/TriangleTree.h"

namespace Engine::Physics {

TriangleTree::TriangleTree(std::vector<Triangle> surface) : triangles(std::move(surface)) {
    // The test is negated so that a normal that is not a number, which fails every comparison, is
    // dropped as well.
    std::erase_if(triangles, [](const Triangle& corners) { return !(AreaNormal(corners).Length() > TinyLength); });
    if (!triangles.empty()) {
        box = Bounds{triangles.front()[0], {}};
    }
    // The tree keeps these addresses, so the list must not grow or shrink from here on.
    for (Triangle& corners : triangles) {
        Bounds around = Bounds{corners[0], {}};
        around.Include(corners[1]);
        around.Include(corners[2]);
        tree.Insert(around, &corners);
        box.Include(around);
    }
    tree.Balance();
}

void TriangleTree::ForEachIn(const Bounds& region, FunctionView<void(const Triangle&)> visit) const {
    tree.ForEachIn(region, [&](void* item) { visit(*static_cast<const Triangle*>(item)); });
}

void TriangleTree::ForEachAlong(Vector3 origin, Vector3 direction, float radius, float distance,
                                FunctionView<float(const Triangle&)> visit) const {
    tree.ForEachAlong(origin, direction, radius, distance,
                      [&](void* item) { return visit(*static_cast<const Triangle*>(item)); });
}

}  // namespace Engine::Physics
