#pragma once

#include <vector>

#include "engine/physics/geometry/Shape.h"

namespace Engine::Physics {

/// The smallest convex solid around some points.
class ConvexHull {
public:
    /// The plane of the points x with Vector3::Dot(Normal, x) == Offset. The normal points out of the hull.
    struct Face {
        Vector3 Normal;
        float Offset = 0.0f;
    };

    explicit ConvexHull(const std::vector<Vector3>& points);

    /// False when the points lie in one plane.
    bool HasVolume() const { return faces.size() >= 4; }
    const std::vector<Vector3>& Corners() const { return corners; }
    const std::vector<Face>& Faces() const { return faces; }
    const std::vector<Triangle>& Triangles() const { return triangles; }
    const Bounds& Box() const { return box; }

private:
    void AddFace(const std::vector<Vector3>& outline);

    std::vector<Vector3> corners;
    std::vector<Face> faces;
    std::vector<Triangle> triangles;
    Bounds box;
};

}  // namespace Engine::Physics
