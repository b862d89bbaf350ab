/*
 * Keeps a scaled and an unscaled clock and hands out fixed physics steps until they have caught up
 * with the scaled one. The loop calls BeginFrame once a frame, then BeginStepIfDue until it
 * returns false, with EndStep after each step.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace Engine {

constinit Time::State Time::state;

void Time::SetScale(float scale) {
    // A negative scale or NaN fails the comparison and becomes 0, so scaled time cannot run
    // backwards.
    state.Scale = scale > 0.0f ? scale : 0.0f;
}

float Time::StepFraction() {
    return std::clamp(static_cast<float>((state.Now - StepTime()) / ExactStep), 0.0f, 1.0f);
}

float Time::StepPlaceInFrame() {
    if (!state.InPhysicsStep || state.Delta <= 0.0f) {
        return 1.0f;
    }
    const double frameStart = state.Now - state.Delta;
    const double middle = StepTime() - ExactStep / 2.0;
    // For a frame from 0 to 0.05 whose first step ends at 0.02, the middle is 0.01 and the result
    // 0.2.
    return std::clamp(static_cast<float>((middle - frameStart) / state.Delta), 0.0f, 1.0f);
}

void Time::BeginFrame(double realSeconds) {
    const double unscaled = std::clamp(realSeconds, 0.0, static_cast<double>(LongestFrame));
    const double scaled = unscaled * state.Scale;
    state.UnscaledDelta = static_cast<float>(unscaled);
    state.Delta = static_cast<float>(scaled);
    state.UnscaledNow += unscaled;
    state.Now += scaled;
    ++state.FrameCount;
}

bool Time::BeginStepIfDue() {
    // Six frames hold exactly five steps; rounding must not push the fifth into the next frame.
    constexpr double Tolerance = 1e-7;
    state.InPhysicsStep = state.Scale > 0.0f && StepTime() + ExactStep <= state.Now + Tolerance;
    if (state.InPhysicsStep) {
        ++state.StepCount;
    }
    return state.InPhysicsStep;
}

}  // namespace Engine
