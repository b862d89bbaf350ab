#include "game/core/timing/SlowUpdateProc.h"

#include "engine/base/Time.h"

namespace Game {

void SlowUpdateProc::ProceedOnFixedUpdate() {
    // The step's length is not exact in binary: without this, fifty steps would fall just short of a second.
    constexpr double RoundingAllowance = 1e-4;
    if (updateCurrentTime <= RoundingAllowance) {
        if (slowUpdate) {
            slowUpdate();
        }
        updateCurrentTime += updateTime;
    }
    updateCurrentTime -= Engine::Time::Delta();
}

}  // namespace Game
