/*
 * Builds solids and answers how large they are, how far they have moved and what surface they
 * have. Sizes are kept in the shape's own frame, and Frame alone places them in the world. Sizes
 * that a kind doesn't use stay zero, so boxes and round shapes share formulas, while hulls and
 * meshes answer from their shared data. Triangles are likewise made in the local frame and placed
 * last.
 */
#include "engine/physics/geometry/Shape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/geometry/ConvexHull.h"
#include "engine/physics/geometry/TriangleTree.h"

namespace Engine::Physics {

namespace {

/// Points whose hull comes close to a sphere or capsule.
std::vector<Vector3> OutlinePoints(const Shape& shape) {
    std::vector<Vector3> points;
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float y : {-1.0f, 0.0f, 1.0f}) {
            for (const float z : {-1.0f, 0.0f, 1.0f}) {
                const Vector3 offset = Vector3{x, y, z}.Normalized() * shape.Radius;
                points.push_back(offset + shape.HalfSize);
                // A sphere's HalfSize is zero, so its points come in equal pairs. No point lies
                // outside the round shape, so its facets never stick out.
                points.push_back(offset - shape.HalfSize);
            }
        }
    }
    return points;
}

void AppendPlaced(const std::vector<Triangle>& local, const Pose& pose, std::vector<Triangle>& triangles) {
    for (const Triangle& corners : local) {
        triangles.push_back(
            {pose.TransformPoint(corners[0]), pose.TransformPoint(corners[1]), pose.TransformPoint(corners[2])});
    }
}

std::vector<Triangle> BoxTriangles(Vector3 halfSize) {
    std::vector<Triangle> triangles;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vector3 out;
            Vector3 across;
            Vector3 along;
            out[axis] = side * halfSize[axis];
            // Taking the side's sign here too flips the winding, so both faces look outwards. With
            // a half size of (1, 2, 3), the first triangle's edges cross to (24, 0, 0) on the
            // right and (-24, 0, 0) on the left.
            across[(axis + 1) % 3] = side * halfSize[(axis + 1) % 3];
            along[(axis + 2) % 3] = halfSize[(axis + 2) % 3];
            triangles.push_back({out - across - along, out + across - along, out + across + along});
            triangles.push_back({out - across - along, out + across + along, out - across + along});
        }
    }
    return triangles;
}

}  // namespace

Shape Shape::Sphere(Vector3 center, float radius) {
    return {.Kind = ShapeKind::Sphere, .Frame = {center, {}}, .HalfSize = {}, .Radius = radius};
}

// The frame sits midway with its Y axis along the capsule: ends at (0, 0, 0) and (0, 0, 4) give
// the centre (0, 0, 2) and the HalfSize (0, 2, 0). The radius reaches beyond both ends.
Shape Shape::Capsule(Vector3 firstEnd, Vector3 secondEnd, float radius) {
    const Vector3 axis = secondEnd - firstEnd;
    return {.Kind = ShapeKind::Capsule,
            .Frame = {firstEnd + axis * 0.5f, Quaternion::FromTo(Vector3::Up, axis)},
            .HalfSize = Vector3::Up * (0.5f * axis.Length()),
            .Radius = radius};
}

Shape Shape::Box(const Pose& pose, Vector3 halfSize) {
    return {.Kind = ShapeKind::Box, .Frame = pose, .HalfSize = halfSize};
}

Shape Shape::Hull(const Pose& pose, std::shared_ptr<const ConvexHull> hull) {
    return {.Kind = ShapeKind::Hull, .Frame = pose, .HalfSize = {}, .HullData = std::move(hull)};
}

Shape Shape::Mesh(const Pose& pose, std::shared_ptr<const TriangleTree> mesh) {
    return {.Kind = ShapeKind::Mesh, .Frame = pose, .HalfSize = {}, .MeshData = std::move(mesh)};
}

Bounds Shape::LocalBounds() const {
    if (HullData) {
        return HullData->Box();
    }
    if (MeshData) {
        return MeshData->Box();
    }
    // A box has no radius and a sphere no half size, so one sum serves all: a capsule with half
    // length 1 and radius 0.5 gets extents of (0.5, 1.5, 0.5).
    return Bounds{{}, HalfSize + Vector3::One * Radius};
}

Bounds Shape::WorldBounds() const {
    if (IsRound()) {
        // Only the axis turns; the radius is the same in every direction. Turning the local box
        // instead would give a looser fit.
        return Bounds{Frame.Position, Abs(Frame.Rotation * HalfSize) + Vector3::One * Radius};
    }
    return LocalBounds().Transformed(Frame);
}

float Shape::InnerRadius() const {
    const Vector3 extents = LocalBounds().Extents;
    return std::min({extents.x, extents.y, extents.z});
}

// Hulls and meshes are compared by pointer, so equal ones that were built separately count as
// different.
bool Shape::HasFormOf(const Shape& other) const {
    return Kind == other.Kind && HalfSize == other.HalfSize && Radius == other.Radius && HullData == other.HullData &&
           MeshData == other.MeshData;
}

float Shape::FarthestMoveSince(const Pose& earlier) const {
    const float shift = (Frame.Position - earlier.Position).Length();
    if (Kind == ShapeKind::Sphere) {
        return shift;
    }
    const Bounds local = LocalBounds();
    // No point lies farther than this from the frame's origin, about which the shape turns.
    const float reach = local.Center.Length() + local.Extents.Length();
    // A turn through an angle moves a point at a distance r from its axis by 2 r sin(angle / 2), and the sine of half
    // the angle is the length of the turn's axis part, which keeps its precision where the turn is slight.
    const Quaternion turn = Frame.Rotation * earlier.Rotation.Inverse();
    const float length = std::sqrt(Quaternion::Dot(turn, turn));
    // The division allows for a turn that isn't quite of length 1. A turn of length zero counts as
    // half a circle, the largest move.
    const float halfSine =
        length > 0.0f ? std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z) / length : 1.0f;
    // An upper bound, whatever the turn's axis: a shift of 1 and a turn of 60 degrees at a reach
    // of 2 give 1 + 2 * 2 * 0.5 = 3.
    return shift + 2.0f * reach * halfSine;
}

Bounds BoundsInFrame(const Bounds& world, const Pose& frame) {
    return world.Transformed(frame.ToLocal({}));
}

void AppendTriangles(const Shape& shape, std::vector<Triangle>& triangles) {
    if (shape.HullData) {
        AppendPlaced(shape.HullData->Triangles(), shape.Frame, triangles);
    } else if (shape.MeshData) {
        AppendPlaced(shape.MeshData->Triangles(), shape.Frame, triangles);
    } else if (shape.IsRound()) {
        // This hull is computed anew on every call and then dropped.
        AppendPlaced(ConvexHull(OutlinePoints(shape)).Triangles(), shape.Frame, triangles);
    } else {
        AppendPlaced(BoxTriangles(shape.HalfSize), shape.Frame, triangles);
    }
}

}  // namespace Engine::Physics
