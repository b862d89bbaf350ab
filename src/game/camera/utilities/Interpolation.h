#pragma once

#include "engine/math/Vector.h"

namespace Game::Cameras::Interpolation {

// Blends of numbers and vectors. None of them clamps `t`.

template <class Value>
constexpr Value Lerp(Value from, Value to, float t) {
    return from * (1.0f - t) + to * t;
}

/// Flat at both ends.
template <class Value>
constexpr Value LerpS(Value from, Value to, float t) {
    return Lerp(from, to, t * t * (3.0f - 2.0f * t));
}

/// Flat at the end only.
template <class Value>
constexpr Value LerpS2(Value from, Value to, float t) {
    return Lerp(from, to, t + t * t - t * t * t);
}

/// Runs backwards: from `to` at 0 to `from` at 1.
template <class Value>
constexpr Value LerpS3(Value from, Value to, float t) {
    return LerpS2(to, from, t);
}

inline float LerpExpN(float from, float to, float t, float exponent) {
    return Lerp(from, to, std::pow(t, exponent));
}

/// These two run from `start` to `end`, bent by the points before and after.
constexpr Engine::Vector3 Cubic(Engine::Vector3 before, Engine::Vector3 start, Engine::Vector3 end,
                                Engine::Vector3 after, float t) {
    const Engine::Vector3 cubic = after - end - before + start;
    const Engine::Vector3 square = before - start - cubic;
    return ((cubic * t + square) * t + end - before) * t + start;
}

constexpr Engine::Vector3 CatmullRom(Engine::Vector3 before, Engine::Vector3 start, Engine::Vector3 end,
                                     Engine::Vector3 after, float t) {
    const Engine::Vector3 cubic = after - before + (start - end) * 3.0f;
    const Engine::Vector3 square = before * 2.0f - start * 5.0f + end * 4.0f - after;
    return ((cubic * t + square) * t + end - before) * (t / 2.0f) + start;
}

constexpr float EaseInOutCubic(float time, float start, float change, float duration) {
    const float halves = time / (duration / 2.0f);
    const float pastEnd = halves - 2.0f;
    return start + change / 2.0f * (halves < 1.0f ? halves * halves * halves : pastEnd * pastEnd * pastEnd + 2.0f);
}

/// The step from one to the other, limited on the side of the sign of `to`.
constexpr float InterpolateTowards(float from, float to, float speed, float deltaTime) {
    return to >= 0.0f ? std::min(to - from, speed * deltaTime) : std::max(to - from, -speed * deltaTime);
}

}  // namespace Game::Cameras::Interpolation
