#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// Each family is given by its "in" form; the other two are made by mirroring it.

constexpr float Pi = std::numbers::pi_v<float>;

float Sine(float time) {
    return 1.0f - std::cos(time * Pi / 2.0f);
}

float Quad(float time) {
    return time * time;
}

float Cubic(float time) {
    return time * time * time;
}

float Expo(float time) {
    constexpr float Doublings = 10.0f;
    return std::exp2(Doublings * (time - 1.0f));
}

float Back(float time) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return time * time * ((TenPercentOvershoot + 1.0f) * time - TenPercentOvershoot);
}

float Elastic(float time) {
    constexpr float Period = 0.3f;
    return Expo(time) * std::cos((time - 1.0f) * 2.0f * Pi / Period);
}

/// Arcs of one parabola, each half as wide as the next; the last is cut off at its top.
float Bounce(float time) {
    constexpr float LastHalfWidth = 4.0f / 11.0f;
    float top = 1.0f;
    float halfWidth = LastHalfWidth;
    while (time < top - halfWidth && halfWidth > LastHalfWidth / 8.0f) {
        top -= 1.5f * halfWidth;
        halfWidth /= 2.0f;
    }
    return (Quad(halfWidth) - Quad(time - top)) / Quad(LastHalfWidth);
}

/// In the order of `Ease`.
constexpr std::array Families{&Sine, &Quad, &Cubic, &Expo, &Back, &Elastic, &Bounce};
enum Form { In, Out, InOut, FormCount };

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0.0f || time >= 1.0f) {
        return time <= 0.0f ? 0.0f : 1.0f;
    }
    if (ease == Ease::Linear) {
        return time;
    }
    const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
    const auto easeIn = Families.at(index / FormCount);
    switch (index % FormCount) {
        case In:
            return easeIn(time);
        case Out:
            return 1.0f - easeIn(1.0f - time);
        default:
            return time < 0.5f ? easeIn(2.0f * time) / 2.0f : 1.0f - easeIn(2.0f - 2.0f * time) / 2.0f;
    }
}

}  // namespace Engine
