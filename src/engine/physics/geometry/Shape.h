#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Geometry.h"

namespace Engine::Physics {

class ConvexHull;
class TriangleTree;

using Triangle = std::array<Vector3, 3>;

enum class ShapeKind { Sphere, Capsule, Box, Hull, Mesh };

/// A solid at its place. Cheap to copy.
struct Shape {
    static Shape Sphere(Vector3 center, float radius);
    /// The points within `radius` of the line between two ends.
    static Shape Capsule(Vector3 firstEnd, Vector3 secondEnd, float radius);
    static Shape Box(const Pose& pose, Vector3 halfSize);
    static Shape Hull(const Pose& pose, std::shared_ptr<const ConvexHull> hull);
    static Shape Mesh(const Pose& pose, std::shared_ptr<const TriangleTree> mesh);

    ShapeKind Kind = ShapeKind::Sphere;
    Pose Frame;           ///< without scale: a shape is built at its final size
    Vector3 HalfSize;     ///< of a box; a capsule's ends lie at plus and minus this
    float Radius = 0.0f;  ///< of a sphere or capsule
    std::shared_ptr<const ConvexHull> HullData = nullptr;
    std::shared_ptr<const TriangleTree> MeshData = nullptr;

    bool IsRound() const { return Kind == ShapeKind::Sphere || Kind == ShapeKind::Capsule; }
    /// The box around the shape in its own frame.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;
    /// Half the least thickness.
    float InnerRadius() const;
    /// Whether the two differ in nothing but their pose.
    bool HasFormOf(const Shape& other) const;
    /// How far any point of the shape has moved, at most, since its frame stood at `earlier`. A ball turned about its
    /// centre fills the space that it filled, so only its centre's move counts: a fighter's sight stays where it was
    /// while he turns on the spot.
    float FarthestMoveSince(const Pose& earlier) const;
};

inline Vector3 Abs(Vector3 vector) {
    return Vector3::Max(vector, -vector);
}

/// The box, along the axes of the frame, around a box of the world.
Bounds BoundsInFrame(const Bounds& world, const Pose& frame);

/// Appends the surface as triangles that face outwards. Round shapes come out faceted.
void AppendTriangles(const Shape& shape, std::vector<Triangle>& triangles);

}  // namespace Engine::Physics
