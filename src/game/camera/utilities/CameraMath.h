#pragma once

#include <array>

#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Game::Cameras::CameraMath {

/// A direction as two angles, in radians.
struct Heading {
    float Yaw = 0.0f;    ///< positive to the right of +z
    float Pitch = 0.0f;  ///< positive looks up
};

/// Both angles are 0 for the zero vector.
Heading ToSpherical(Engine::Vector3 direction);
/// Of length 1.
Engine::Vector3 ToCartesian(Heading heading);
/// Flattened and normalised.
Engine::Vector3 VectorXZ(Engine::Vector3 vector);
/// The same direction without roll.
Engine::Quaternion CorrectRotationUp(Engine::Quaternion rotation);
/// Wraps by one turn at most.
float ToPIRange(float radians);

/// From 0 to 1; what takes no time is complete.
float Progress(float elapsed, float duration);
/// From 0 to 1; 1 for an empty range.
float NormalizeValueInRange(float value, float minimum, float maximum);
float DeNormalizeValueInRange(float fraction, float minimum, float maximum);
bool IsInRange(float value, float minimum, float maximum);
float Sqr(float value);
float ExpN(float base, float exponent);
float ConvergeToValue(float target, float current, float speed, float deltaTime);

/// Right bottom, right top, left top, left bottom.
std::array<Engine::Vector3, 4> GetNearPlanePoints(const Engine::Camera& camera);
/// Zero when they have no single common point.
Engine::Vector3 Intersection3Planes(const Engine::Plane& first, const Engine::Plane& second,
                                    const Engine::Plane& third);

}  // namespace Game::Cameras::CameraMath
