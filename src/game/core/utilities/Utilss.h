#pragma once

#include <functional>

#include "engine/scene/Routine.h"

/// Routines that run an action after a wait. Start them on a component: `StartRoutine(Utilss::delayCoroutine(...))`.
namespace Game::Utilss {

using Action = std::function<void()>;

Engine::Routine delayCoroutine(Action action, float delay);
Engine::Routine delayCoroutineRealtime(Action action, float delay);
Engine::Routine delayCoroutineOneSecond(Action action);
Engine::Routine endFrameCoroutine(Action action);

/// Whether `param` lies between the two, ends included, whichever of them is larger.
constexpr bool isBeetween(float param, float a, float b) {
    return (param >= a && param <= b) || (param >= b && param <= a);
}

}  // namespace Game::Utilss

namespace Game {

struct DelayData {
    float timeDelay = 0.0f;  ///< seconds
    std::function<void()> OnComplete;
};

}  // namespace Game
