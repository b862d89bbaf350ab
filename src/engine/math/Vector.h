#pragma once

#include <algorithm>

#include "engine/math/Scalar.h"

namespace Engine {

/// Vectors shorter than this have no direction.
constexpr float TinyLength = 1e-5f;

/// A point or direction on a plane, such as the screen, whose origin is at the bottom left.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static const Vector2 Zero, One, Up, Down, Left, Right;

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }

    /// Exact; `Approximately` allows for rounding.
    constexpr bool operator==(const Vector2&) const = default;
    constexpr bool Approximately(Vector2 other) const {
        return (*this - other).LengthSquared() < TinyLength * TinyLength;
    }

    constexpr float LengthSquared() const { return Dot(*this, *this); }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const {
        const float length = Length();
        return length > TinyLength ? *this / length : Vector2{};
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }

    /// Component by component.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float factor) {
        return from + (to - from) * factor;
    }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float factor) {
        return LerpUnclamped(from, to, Math::Clamp01(factor));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maximumStep);
    static Vector2 ClampLength(Vector2 vector, float maximumLength);

    /// From 0 to 180 degrees; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to);

    /// Positive for an anticlockwise turn.
    static float SignedAngle(Vector2 from, Vector2 to);
};

inline constexpr Vector2 Vector2::Zero{0, 0}, Vector2::One{1, 1};
inline constexpr Vector2 Vector2::Up{0, 1}, Vector2::Down{0, -1}, Vector2::Left{-1, 0}, Vector2::Right{1, 0};

/// A point or direction in the left-handed world: x right, y up, z forward, in metres.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static const Vector3 Zero, One, Up, Down, Left, Right, Forward, Back;

    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }
    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector2 XZ() const { return {x, z}; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }

    /// Exact; `Approximately` allows for rounding.
    constexpr bool operator==(const Vector3&) const = default;
    constexpr bool Approximately(Vector3 other) const {
        return (*this - other).LengthSquared() < TinyLength * TinyLength;
    }

    constexpr float LengthSquared() const { return Dot(*this, *this); }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// Zero for a vector too short to have a direction.
    Vector3 Normalized() const {
        const float length = Length();
        return length > TinyLength ? *this / length : Vector3{};
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }

    /// Component by component.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }

    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float factor) {
        return from + (to - from) * factor;
    }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float factor) {
        return LerpUnclamped(from, to, Math::Clamp01(factor));
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maximumStep);
    static Vector3 ClampLength(Vector3 vector, float maximumLength);

    /// From 0 to 180 degrees; 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);

    /// Positive when the turn about the axis is a positive rotation (to the right, about `Up`).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    static Vector3 Project(Vector3 vector, Vector3 onto);
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) { return vector - Project(vector, normal); }
    static constexpr Vector3 Reflect(Vector3 vector, Vector3 normal) {
        return vector - normal * (2.0f * Dot(vector, normal));
    }

    /// Some unit vector at right angles to this one.
    Vector3 AnyPerpendicular() const;

    /// Blends the direction along the arc and the length linearly.
    static Vector3 Slerp(Vector3 from, Vector3 to, float factor);
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maximumDegrees, float maximumLengthChange);

    /// One step of a critically damped spring that reaches the target in about `smoothTime` and never overshoots.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                              float maximumSpeed = Math::Infinity);
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0}, Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Up{0, 1, 0}, Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Left{-1, 0, 0}, Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1}, Vector3::Back{0, 0, -1};

/// Four numbers that travel together, such as a shader property.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace Engine
