#pragma once

#include <deque>
#include <memory>

#include "engine/scene/System.h"
#include "engine/scene/runtime/RunningRoutine.h"

namespace Engine {

/// Durations are 32-bit, so a wait of 0.1 s is a hair longer than six frames; it must still end in the sixth.
inline bool HasReached(double now, double dueTime) {
    constexpr double Tolerance = 1e-5;
    return now + Tolerance >= dueTime;
}

/// Keeps routines and timed calls, and runs each kind in the order in which they were started.
class Scheduler final : public System {
public:
    struct TimedCall {
        Ref<Component> Owner;  ///< none once the call is over
        double DueTime = 0.0;
        float Period = 0.0f;  ///< 0 for a single call
        FunctionKey Key;
        std::function<void()> Call;
    };

    Scheduler() : System("routines") {}

    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeRoutines(RunningRoutine::Moment moment);

    /// Does nothing while a routine is executing, whose frame must outlive its own end.
    void DropEndedRoutines();

    void RunDueCalls();

    /// A deque, so that a running call stays where it is when it adds another.
    std::deque<TimedCall> Calls;

private:
    List<std::unique_ptr<RunningRoutine>> routines;
    int executionDepth = 0;
};

}  // namespace Engine
