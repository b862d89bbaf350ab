/*
 * Keeps one optional end time; reaching it changes nothing by itself, so the timer counts as
 * running until it is stopped.
 */
#include "game/combat/EffectTimer.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"

using namespace Engine;

namespace Game::Weapons {

void EffectTimer::Start(float duration, bool isStackable) {
    // With an end at 12 s, a 5 s start at 10 s ends at 17 if stackable, otherwise at 15.
    const float from = isStackable ? timeToStop.value_or(Time::Now()) : Time::Now();
    timeToStop = duration == 0.0f ? Math::Infinity : from + duration;
}

bool EffectTimer::IsUp() const {
    return timeToStop && Time::Now() >= *timeToStop;
}

}  // namespace Game::Weapons
