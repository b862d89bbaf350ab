/*
 * Advances the tweens by scaled or unscaled time, then removes those that are over.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Engine {

void TweenSystem::Run(Phase) {
    // Tweens that callbacks start are appended, and wait for the next frame.
    const int count = Running.Count();
    for (int index = 0; index < count; ++index) {
        // Refers to the tween, not its slot, because a callback may append to the list while this
        // one advances.
        RunningTween& tween = *Running[index];
        const float seconds = tween.IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
        if (tween.IsOver() || seconds <= 0.0f) {
            continue;
        }
        try {
            tween.Advance(seconds);
        } catch (const std::exception& error) {
            // Otherwise it could fail again in every frame.
            tween.Kill();
            Log::Error("A tween failed: {}", error.what());
        }
    }
    Running.RemoveIf([](const std::unique_ptr<RunningTween>& tween) { return tween->IsOver(); });
}

}  // namespace Engine
