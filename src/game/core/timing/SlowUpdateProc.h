#pragma once

#include <cstdint>
#include <functional>

namespace Game {

/// Runs periodic work once per period instead of at every physics step. Its owner advances it from OnPhysicsStep.
///
///     SlowUpdateProc regeneration{[this] { Regenerate(); }, 1.0f};
///
/// It fires at the first step. Overshoot carries over, so the rate does not drift, but it never fires twice in a step.
class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    /// A timer without work, for a member that is set up later.
    SlowUpdateProc() = default;
    SlowUpdateProc(SlowUpdateDelegate slowUpdate, float updateTime)
        : slowUpdate(std::move(slowUpdate)), updateTime(updateTime) {}

    void ProceedOnFixedUpdate();
    /// Advances as that many steps would, without the work, for steps in which it was known to change nothing.
    void SkipSteps(std::int64_t count);

    /// The period in seconds. A change does not shorten the wait that is running.
    float UpdateTime() const { return updateTime; }
    void SetUpdateTime(float seconds) { updateTime = seconds; }

    /// Inside the callback: the seconds since the last call was due.
    float DeltaTime() const { return updateTime - static_cast<float>(updateCurrentTime); }

private:
    SlowUpdateDelegate slowUpdate;
    float updateTime = 0.0f;
    double updateCurrentTime = 0.0;
};

}  // namespace Game
