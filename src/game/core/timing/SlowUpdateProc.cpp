#include "game/core/timing/SlowUpdateProc.h"

#include "engine/base/Time.h"

namespace Game {

namespace {

// The step's length is not exact in binary: without this, fifty steps would fall just short of a second.
constexpr double RoundingAllowance = 1e-4;

}  // namespace

void SlowUpdateProc::ProceedOnFixedUpdate() {
    if (updateCurrentTime <= RoundingAllowance) {
        if (slowUpdate) {
            slowUpdate();
        }
        updateCurrentTime += updateTime;
    }
    updateCurrentTime -= Engine::Time::Delta();
}

void SlowUpdateProc::SkipSteps(std::int64_t count) {
    // Step by step, so that the countdown stands exactly where the steps would have left it.
    for (std::int64_t step = 0; step < count; ++step) {
        if (updateCurrentTime <= RoundingAllowance) {
            updateCurrentTime += updateTime;
        }
        updateCurrentTime -= Engine::Time::PhysicsStep;
    }
}

}  // namespace Game
