#pragma once

#include "engine/math/Quaternion.h"

namespace Engine {

/// Where something is, how it is turned and how large it is. A point is scaled, then turned, then moved.
/// Combining poses never shears: scales multiply axis by axis.
struct Pose {
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale = Vector3::One;

    constexpr Vector3 TransformVector(Vector3 vector) const { return Rotation * Vector3::Scale(Scale, vector); }
    constexpr Vector3 TransformPoint(Vector3 point) const { return Position + TransformVector(point); }
    constexpr Vector3 InverseTransformVector(Vector3 vector) const { return Unscale(Rotation.Inverse() * vector); }
    constexpr Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - Position); }

    /// The outer pose of a child whose pose inside this one is given.
    constexpr Pose operator*(const Pose& child) const {
        return {TransformPoint(child.Position), Rotation * child.Rotation, Vector3::Scale(Scale, child.Scale)};
    }

    /// The pose inside this one of something whose outer pose is given.
    constexpr Pose ToLocal(const Pose& outer) const {
        return {InverseTransformPoint(outer.Position), Rotation.Inverse() * outer.Rotation, Unscale(outer.Scale)};
    }

    constexpr bool operator==(const Pose&) const = default;

private:
    constexpr Vector3 Unscale(Vector3 vector) const {
        const auto divide = [](float value, float scale) { return scale == 0.0f ? 0.0f : value / scale; };
        return {divide(vector.x, Scale.x), divide(vector.y, Scale.y), divide(vector.z, Scale.z)};
    }
};

}  // namespace Engine
