#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// A rotation. Euler angles are degrees, applied about z, then x, then y: positive y turns right, positive x looks
/// down.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static const Quaternion Identity;

    static Quaternion Euler(float pitch, float yaw, float roll);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    /// Turns +z to `forward` with +y as near to `up` as can be. A zero `forward` gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);

    /// The shortest turn from one direction to the other.
    static Quaternion FromTo(Vector3 from, Vector3 to);

    /// Each angle in [0, 360).
    Vector3 EulerAngles() const;
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    /// The identity for a quaternion of length zero.
    Quaternion Normalized() const;
    bool IsFinite() const { return Vector3{x, y, z}.IsFinite() && std::isfinite(w); }

    /// The right-hand rotation first, then this one.
    constexpr Quaternion operator*(Quaternion first) const {
        return {w * first.x + x * first.w + y * first.z - z * first.y,
                w * first.y + y * first.w + z * first.x - x * first.z,
                w * first.z + z * first.w + x * first.y - y * first.x,
                w * first.w - x * first.x - y * first.y - z * first.z};
    }

    constexpr Vector3 operator*(Vector3 vector) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Vector3::Cross(axis, vector) * 2.0f;
        return vector + twice * w + Vector3::Cross(axis, twice);
    }

    constexpr Quaternion& operator*=(Quaternion first) { return *this = *this * first; }
    constexpr bool operator==(const Quaternion&) const = default;

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    /// Degrees between two rotations; exactly 0 for nearly equal ones.
    static float Angle(Quaternion a, Quaternion b);

    /// All three take the shorter way round. `Lerp` is cheaper, but not of constant speed.
    static Quaternion Lerp(Quaternion from, Quaternion to, float factor);
    static Quaternion Slerp(Quaternion from, Quaternion to, float factor);
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float factor);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maximumDegrees);
};

inline constexpr Quaternion Quaternion::Identity{};

}  // namespace Engine
