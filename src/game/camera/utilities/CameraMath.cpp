/*
 * Converts directions to angles and back, maps values to and from fractions of a range, and finds
 * the corners of a camera's near plane. The functions keep no state, so they can be called in any
 * order. Progress is the range mapping started at zero, and each corner is the point shared by
 * three frustum planes.
 */
#include "game/camera/utilities/CameraMath.h"

#include "engine/render/Camera.h"

using namespace Engine;

namespace Game::Cameras::CameraMath {

Heading ToSpherical(Vector3 direction) {
    // Yaw passes x before z, so +z is 0 and +x is a quarter turn. Pitch is measured against the
    // horizontal length, which is never negative, so it stays within a quarter turn either way.
    return {std::atan2(direction.x, direction.z), std::atan2(direction.y, direction.XZ().Length())};
}

Vector3 ToCartesian(Heading heading) {
    const float horizontal = std::cos(heading.Pitch);
    return {horizontal * std::sin(heading.Yaw), std::sin(heading.Pitch), horizontal * std::cos(heading.Yaw)};
}

Vector3 VectorXZ(Vector3 vector) {
    return vector.WithY(0.0f).Normalized();
}

Quaternion CorrectRotationUp(Quaternion rotation) {
    return Quaternion::LookRotation(rotation * Vector3::Forward);
}

float ToPIRange(float radians) {
    // One turn is enough for the sum of two wrapped angles: 4 becomes about -2.28, but 10 becomes
    // about 3.72, still out of range.
    if (radians < -Math::Pi) {
        return radians + 2.0f * Math::Pi;
    }
    return radians > Math::Pi ? radians - 2.0f * Math::Pi : radians;
}

float Progress(float elapsed, float duration) {
    return NormalizeValueInRange(elapsed, 0.0f, duration);
}

float NormalizeValueInRange(float value, float minimum, float maximum) {
    // The test also catches a reversed range, and keeps a zero width from being divided by.
    return maximum > minimum ? Math::InverseLerp(minimum, maximum, value) : 1.0f;
}

float DeNormalizeValueInRange(float fraction, float minimum, float maximum) {
    return Math::Lerp(minimum, maximum, fraction);
}

bool IsInRange(float value, float minimum, float maximum) {
    return minimum <= value && value <= maximum;
}

float Sqr(float value) {
    return value * value;
}

float ExpN(float base, float exponent) {
    return std::pow(base, exponent);
}

float ConvergeToValue(float target, float current, float speed, float deltaTime) {
    // The target comes first here but second in MoveTowards.
    return Math::MoveTowards(current, target, speed * deltaTime);
}

std::array<Vector3, 4> GetNearPlanePoints(const Camera& camera) {
    const auto [left, right, bottom, top, near, far] = camera.CurrentView().Frustum().Planes;
    return {Intersection3Planes(near, right, bottom), Intersection3Planes(near, right, top),
            Intersection3Planes(near, left, top), Intersection3Planes(near, left, bottom)};
}

Vector3 Intersection3Planes(const Plane& first, const Plane& second, const Plane& third) {
    const float determinant = Vector3::Dot(first.Normal, Vector3::Cross(second.Normal, third.Normal));
    if (determinant == 0.0f) {
        return {};
    }
    // A plane holds the points where the dot product with its normal plus its offset is 0, hence
    // the minus sign. Normals along x, y and z with offsets -1, -2 and -3 meet at (1, 2, 3).
    return (Vector3::Cross(second.Normal, third.Normal) * first.Offset +
            Vector3::Cross(third.Normal, first.Normal) * second.Offset +
            Vector3::Cross(first.Normal, second.Normal) * third.Offset) /
           -determinant;
}

}  // namespace Game::Cameras::CameraMath
