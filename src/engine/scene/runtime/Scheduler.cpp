/*
 * Runs routines and timed calls that may start others as they run. New ones join at the end and
 * wait for the next pass, and ended ones are removed only when no loop is using the list.
 */
#include "engine/scene/runtime/Scheduler.h"

#include "engine/base/Time.h"
#include "engine/scene/Hooks.h"

namespace Engine {

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    RunningRoutine& run = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    // A depth and not a flag, since routines may start routines. It also keeps a run that ends at
    // once alive for the handle below.
    ++executionDepth;
    run.Resume();
    --executionDepth;
    return RoutineHandle(run);
}

void Scheduler::ResumeRoutines(RunningRoutine::Moment moment) {
    ++executionDepth;
    for (int index = 0, count = routines.Count(); index < count; ++index) {
        routines[index]->ResumeIfDue(moment);
    }
    --executionDepth;
    DropEndedRoutines();
}

void Scheduler::DropEndedRoutines() {
    if (executionDepth > 0) {
        return;
    }
    // Destroying a routine runs the destructors of its variables, which may start others.
    for (int index = 0; index < routines.Count(); ++index) {
        if (!routines[index]->IsRunning()) {
            routines[index].reset();
        }
    }
    routines.RemoveIf([](const std::unique_ptr<RunningRoutine>& run) { return !run; });
}

void Scheduler::RunDueCalls() {
    for (std::size_t index = 0, count = Calls.size(); index < count; ++index) {
        TimedCall& call = Calls[index];
        const Component* owner = call.Owner.Get();
        if (!owner || !HasReached(Time::ExactNow(), call.DueTime)) {
            continue;
        }
        // Counted from the due time, so lateness does not add up: due at 1.0 with period 0.5 and
        // run at 1.01, it is next due at 1.5.
        call.DueTime += call.Period;
        call.Owner = call.Period > 0.0f ? call.Owner : nullptr;
        Hooks::Guard(*owner, "a timed call", [&] { call.Call(); });
    }
    std::erase_if(Calls, [](const TimedCall& call) { return !call.Owner; });
}

}  // namespace Engine
