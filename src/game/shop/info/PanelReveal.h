#pragma once

#include "engine/base/Time.h"

namespace Game::Shop {

/// Units from which a part of a panel slides into place as it fades in.
constexpr float RevealDistance = 50.0f;

/// One frame of a reveal's progress, which comes to rest just beyond 0 or 1.
inline float StepReveal(float progress, bool isShown, float speed) {
    const float step = speed * Engine::Time::UnscaledDelta();
    if (isShown) {
        return progress <= 1.0f ? progress + step : progress;
    }
    return progress >= 0.0f ? progress - step : progress;
}

}  // namespace Game::Shop
