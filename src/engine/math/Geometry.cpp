#include "engine/math/Geometry.h"

namespace Engine {

Bounds Bounds::Transformed(const Pose& pose) const {
    const auto reach = [&](Vector3 halfEdge) {
        const Vector3 turned = pose.TransformVector(halfEdge);
        return Vector3::Max(turned, -turned);
    };
    return {pose.TransformPoint(Center),
            reach({Extents.x, 0, 0}) + reach({0, Extents.y, 0}) + reach({0, 0, Extents.z})};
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
