#pragma once

#include <vector>

#include "engine/physics/geometry/BoundsTree.h"
#include "engine/physics/geometry/Shape.h"

namespace Engine::Physics {

/// A surface of any form, made searchable.
class TriangleTree {
public:
    /// Triangles without area are left out.
    explicit TriangleTree(std::vector<Triangle> surface);

    const std::vector<Triangle>& Triangles() const { return triangles; }
    const Bounds& Box() const { return box; }

    void ForEachIn(const Bounds& region, FunctionView<void(const Triangle&)> visit) const;
    /// See `BoundsTree::ForEachAlong`.
    void ForEachAlong(Vector3 origin, Vector3 direction, float radius, float distance,
                      FunctionView<float(const Triangle&)> visit) const;

private:
    std::vector<Triangle> triangles;
    BoundsTree tree;
    Bounds box;
};

/// Points to the triangle's front, and is twice as long as its area.
inline Vector3 AreaNormal(const Triangle& corners) {
    return Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
}

}  // namespace Engine::Physics
