#include "engine/tween/RunningTween.h"

namespace Engine {

void RunningTween::Advance(float seconds) {
    elapsed += static_cast<double>(seconds);
    const double playing = elapsed - static_cast<double>(Delay);
    if (playing < 0.0) {
        return;
    }
    BeginOnce();
    // Frame times are rounded, so their sum may fall just short of a duration that is a whole number of frames.
    constexpr double Rounding = 1e-6;
    const auto duration = static_cast<double>(Duration);
    if (duration <= 0.0 || (Plays != Tween::Forever && playing + Rounding >= duration * Plays)) {
        Complete();
        return;
    }
    const auto play = static_cast<int>(playing / duration);
    const auto time = static_cast<float>(playing / duration - play);
    Write(Eased(Easing, RunsBackwards(play) ? 1.0f - time : time));
}

void RunningTween::Complete() {
    BeginOnce();
    isOver = true;
    Write(RunsBackwards(Plays - 1) ? 0.0f : 1.0f);
    if (Completion && CompletionOwner) {
        Completion();
    }
}

void RunningTween::BeginOnce() {
    if (std::exchange(hasBegun, true)) {
        return;
    }
    const float distance = Begin();
    if (IsBySpeed) {
        Duration = Duration > 0.0f ? distance / Duration : 0.0f;
    }
}

}  // namespace Engine
