/*
 * Holds the conversions, wrapping, stepping and smoothing that need more than one expression. The
 * angle functions reduce their input to a signed turn with `DeltaAngle`, which rests on `Repeat`,
 * and then work like their plain counterparts.
 */
#include "engine/math/Scalar.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace Engine::Math {

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // The clamp runs in double because float cannot hold the largest int; rounded up, it would
    // overflow the cast. 3e9 gives 2147483647.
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
    // The tolerance scales with the larger number, so only zero itself matches zero.
    return std::abs(second - first) <= RelativeTolerance * std::max(std::abs(first), std::abs(second));
}

float MoveTowards(float current, float target, float maximumStep) {
    return std::abs(target - current) <= maximumStep ? target : current + Sign(target - current) * maximumStep;
}

float Repeat(float value, float length) {
    // -30 over 360 gives 330. The clamp removes rounding errors that fall outside the range.
    return length == 0.0f ? 0.0f : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // For length 3, a value of 4 is one past the turning point and gives 2.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float factor) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(factor);
}

float MoveTowardsAngle(float current, float target, float maximumStep) {
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) < maximumStep ? target : MoveTowards(current, current + turn, maximumStep);
}

float SmoothDampDecay(float step) {
    return 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maximumSpeed) {
    const float time = std::max(smoothTime, ShortestSmoothTime);
    const float frequency = 2.0f / time;
    const float decay = SmoothDampDecay(frequency * deltaTime);
    const float reach = maximumSpeed * time;
    // Limiting the offset limits the speed: the spring pulls towards a point at most `reach` away.
    const float offset = Clamp(current - target, -reach, reach);
    const float drift = (velocity + offset * frequency) * deltaTime;
    // From 0 to 10 at rest, with a smooth time of 0.2 and a step of 0.1, the decay is about 0.368,
    // `next` about 2.63 and the new velocity about 36.8.
    const float next = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * frequency) * decay;
    // The spring has passed the target, so it is set down there with its velocity cleared.
    if ((target > current) == (next > target)) {
        velocity = 0.0f;
        return target;
    }
    return next;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maximumSpeed) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maximumSpeed);
}

float Noise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y));
}

}  // namespace Engine::Math
