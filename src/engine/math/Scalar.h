#pragma once

#include <cmath>
#include <limits>

/// Functions on single numbers. Angles are in degrees. All are total: no argument gives NaN.
namespace Engine::Math {

constexpr float Pi = 3.14159265358979323846f;
constexpr float DegreesToRadians = Pi / 180.0f;
constexpr float RadiansToDegrees = 180.0f / Pi;
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float LargestFloat = std::numeric_limits<float>::max();

/// With crossed bounds a value below `low` gives `low`, and any other gives `high`.
template <class Number>
constexpr Number Clamp(Number value, Number low, Number high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float factor) {
    return from + (to - from) * factor;
}

constexpr float Lerp(float from, float to, float factor) {
    return LerpUnclamped(from, to, Clamp01(factor));
}

/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float factor) {
    const float clamped = Clamp01(factor);
    return LerpUnclamped(from, to, clamped * clamped * (3.0f - 2.0f * clamped));
}

inline float Sin(float degrees) {
    return std::sin(degrees * DegreesToRadians);
}

inline float Cos(float degrees) {
    return std::cos(degrees * DegreesToRadians);
}

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

/// These saturate at the ends of the integer range, and give 0 for NaN.
int TruncateToInt(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Equal but for rounding errors.
bool Approximately(float first, float second);

float MoveTowards(float current, float target, float maximumStep);

/// Wraps into [0, length].
float Repeat(float value, float length);

/// Runs from 0 to `length` and back again.
float PingPong(float value, float length);

/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float factor);
float MoveTowardsAngle(float current, float target, float maximumStep);

/// A smooth time below this counts as this.
constexpr float ShortestSmoothTime = 1e-4f;

/// What remains of a critically damped spring's offset after `step` radians of its motion: the cubic fit of e^-step
/// that the camera's blends, pulls and springs are tuned on.
float SmoothDampDecay(float step);

/// One step of a critically damped spring that reaches the target in about `smoothTime` and never overshoots.
/// The angle form takes the shorter way round.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maximumSpeed = Infinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maximumSpeed = Infinity);

/// Smooth gradient noise between about 0 and 1; 0.5 at whole coordinates.
float Noise(float x, float y);

}  // namespace Engine::Math
