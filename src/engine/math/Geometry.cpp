#include "engine/math/Geometry.h"

namespace Engine {

namespace {

// Each turns a box's half edge along one of its own axes as `Quaternion::operator*` turns a vector, term for term,
// leaving out only the products with the edge's two zeros: they add nothing but the sign of a zero, and they are most
// of the work of a box that moves every step.

Vector3 TurnedAlongX(const Quaternion& q, float length) {
    const float twiceY = q.z * length * 2.0f;
    const float twiceZ = -(q.y * length) * 2.0f;
    return {length + (q.y * twiceZ - q.z * twiceY), twiceY * q.w - q.x * twiceZ, twiceZ * q.w + q.x * twiceY};
}

Vector3 TurnedAlongY(const Quaternion& q, float length) {
    const float twiceX = -(q.z * length) * 2.0f;
    const float twiceZ = q.x * length * 2.0f;
    return {twiceX * q.w + q.y * twiceZ, length + (q.z * twiceX - q.x * twiceZ), twiceZ * q.w - q.y * twiceX};
}

Vector3 TurnedAlongZ(const Quaternion& q, float length) {
    const float twiceX = q.y * length * 2.0f;
    const float twiceY = -(q.x * length) * 2.0f;
    return {twiceX * q.w - q.z * twiceY, twiceY * q.w + q.z * twiceX, length + (q.x * twiceY - q.y * twiceX)};
}

Vector3 Reach(Vector3 turned) {
    return Vector3::Max(turned, -turned);
}

}  // namespace

Bounds Bounds::Transformed(const Pose& pose) const {
    const Vector3 edges = Vector3::Scale(pose.Scale, Extents);
    return {pose.TransformPoint(Center), Reach(TurnedAlongX(pose.Rotation, edges.x)) +
                                             Reach(TurnedAlongY(pose.Rotation, edges.y)) +
                                             Reach(TurnedAlongZ(pose.Rotation, edges.z))};
}

Plane Plane::Through(Vector3 point, Vector3 normal) {
    const Vector3 direction = normal.Normalized();
    return {direction, -Vector3::Dot(direction, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = -Vector3::Dot(Normal, ray.Direction);
    if (std::abs(approach) < TinyLength) {
        return std::nullopt;
    }
    const float distance = DistanceTo(ray.Origin) / approach;
    return distance >= 0.0f ? std::optional(distance) : std::nullopt;
}

}  // namespace Engine
