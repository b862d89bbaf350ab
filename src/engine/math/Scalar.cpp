#include "engine/math/Scalar.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

#include "engine/math/Vector.h"

namespace Engine::Math {

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

bool Approximately(float first, float second) {
    constexpr float RelativeTolerance = 1e-6f;
    return std::abs(second - first) <= RelativeTolerance * std::max(std::abs(first), std::abs(second));
}

float MoveTowards(float current, float target, float maximumStep) {
    return std::abs(target - current) <= maximumStep ? target : current + Sign(target - current) * maximumStep;
}

float Repeat(float value, float length) {
    return length == 0.0f ? 0.0f : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float factor) {
    return from + DeltaAngle(from, to) * Clamp01(factor);
}

float MoveTowardsAngle(float current, float target, float maximumStep) {
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) < maximumStep ? target : MoveTowards(current, current + turn, maximumStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maximumSpeed) {
    Vector3 alongX{velocity, 0.0f, 0.0f};
    const Vector3 next =
        Vector3::SmoothDamp({current, 0.0f, 0.0f}, {target, 0.0f, 0.0f}, alongX, smoothTime, deltaTime, maximumSpeed);
    velocity = alongX.x;
    return next.x;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maximumSpeed) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maximumSpeed);
}

float Noise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y));
}

}  // namespace Engine::Math
