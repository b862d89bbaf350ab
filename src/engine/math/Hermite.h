#pragma once

namespace Engine::Math {

/// The cubic from one value to another as `share` runs from 0 to 1, leaving and arriving with the given slopes.
constexpr float Hermite(float from, float leavingSlope, float to, float arrivingSlope, float share) {
    const float rest = 1.0f - share;
    return from + (to - from) * share * share * (3.0f - 2.0f * share) +
           (leavingSlope * rest - arrivingSlope * share) * share * rest;
}

}  // namespace Engine::Math
