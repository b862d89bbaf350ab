/*
 * Builds, blends and reads rotations. Matrix work and spherical blending go through glm, and
 * results come back by way of `FromGlm`, which makes them unit length again. `LookRotation` falls
 * back on `FromTo`, and `FromTo` on `AngleAxis`, when their own inputs leave the axis open.
 * `RotateTowards` measures with `Angle`, then hands a fraction of the turn to `SlerpUnclamped`.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

namespace {

/// Rotations whose dot product is above this count as equal.
constexpr float SameRotationDot = 1.0f - 1e-6f;

// glm's constructor takes w first, while `Quaternion` stores it last.
glm::quat ToGlm(Quaternion rotation) {
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

Quaternion FromGlm(const glm::quat& rotation) {
    return Quaternion{rotation.x, rotation.y, rotation.z, rotation.w}.Normalized();
}

float ToFullCircle(double radians) {
    // Rounding noise just below zero would otherwise read as 359.99999.
    constexpr float Noise = 1e-4f;
    // The callers pass `atan2` results, at most half a circle either way, so adding 360 once is
    // enough: -30 becomes 330.
    const float degrees = static_cast<float>(radians) * Math::RadiansToDegrees;
    return degrees < -Noise ? degrees + 360.0f : std::max(0.0f, degrees);
}

}  // namespace

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, Vector3::Up) * AngleAxis(pitch, Vector3::Right) * AngleAxis(roll, Vector3::Forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 direction = axis.Normalized();
    if (degrees == 0.0f || direction == Vector3::Zero) {
        return Identity;
    }
    // A quaternion holds half the angle: 90 degrees about `Up` gives (0, 0.707, 0, 0.707).
    const Vector3 scaled = direction * Math::Sin(degrees / 2.0f);
    return {scaled.x, scaled.y, scaled.z, Math::Cos(degrees / 2.0f)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    const Vector3 x = Vector3::Cross(up.Normalized(), z).Normalized();
    // The cross product vanishes when `forward` or `up` is zero or the two are parallel. No roll
    // can then be derived, so the shortest turn from +z is used.
    if (x == Vector3::Zero) {
        return FromTo(Vector3::Forward, z);
    }
    const Vector3 y = Vector3::Cross(z, x);
    return FromGlm(glm::quat_cast(glm::mat3(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z)));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    const Vector3 start = from.Normalized();
    const Vector3 end = to.Normalized();
    const float cosine = Vector3::Dot(start, end);
    // Within about 0.08 degrees of opposite, the cross product and 1 + cosine both approach zero
    // and no longer fix an axis, so a half turn about a perpendicular stands in.
    if (cosine < -SameRotationDot) {
        return AngleAxis(180.0f, start.AnyPerpendicular());
    }
    const Vector3 axis = Vector3::Cross(start, end);
    // Normalizing (sine, 1 + cosine) halves the angle without trigonometry: for 90 degrees, (1, 1)
    // becomes (0.707, 0.707).
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    const glm::dmat3 columns = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // Column 2 is the rotated +z axis; its horizontal length is the cosine of the pitch.
    const double pitchCosine = std::hypot(columns[2].x, columns[2].z);
    const float pitch = ToFullCircle(std::atan2(-columns[2].y, pitchCosine));
    // Looking straight up or down, yaw and roll turn about one axis; all of it is given to yaw.
    if (pitchCosine < TinyLength) {
        return {pitch, ToFullCircle(std::atan2(-columns[0].z, columns[0].x)), 0.0f};
    }
    return {pitch, ToFullCircle(std::atan2(columns[2].x, columns[2].z)),
            ToFullCircle(std::atan2(columns[0].y, columns[1].y))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Vector3 scaled{x, y, z};
    const float sine = scaled.Length();
    degrees = 2.0f * std::atan2(sine, w) * Math::RadiansToDegrees;
    axis = sine > 0.0f ? scaled / sine : Vector3::Right;
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // A NaN is passed on, so that the transform that is given it reports it.
    return length <= TinyLength ? Identity : Quaternion{x / length, y / length, z / length, w / length};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The
    // threshold, about 0.16 degrees, also keeps a dot product rounded above 1 out of `acos`, which
    // would give NaN.
    const float dot = std::abs(Dot(a, b));
    return dot > SameRotationDot ? 0.0f : 2.0f * std::acos(dot) * Math::RadiansToDegrees;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float factor) {
    const float kept = 1.0f - Math::Clamp01(factor);
    // Flipping the sign of `to` when the dot product is negative picks the shorter way round.
    const float taken = Math::Clamp01(factor) * Math::Sign(Dot(from, to));
    return FromGlm(ToGlm(from) * kept + ToGlm(to) * taken);
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float factor) {
    return SlerpUnclamped(from, to, Math::Clamp01(factor));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float factor) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), factor));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maximumDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a maximum of 30, the factor is 1/3. Equal rotations return early,
    // before the division by zero.
    return angle == 0.0f ? to : SlerpUnclamped(from, to, std::min(1.0f, maximumDegrees / angle));
}

}  // namespace Engine
