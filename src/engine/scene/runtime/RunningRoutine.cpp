#include "engine/scene/runtime/RunningRoutine.h"

#include "engine/base/Time.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/runtime/Scheduler.h"

namespace Engine {

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : routine(std::move(routine)),
      resumePoint(this->routine.handle),
      owner(owner),
      ownerEpoch(owner.life.RoutineEpoch) {
    resumePoint.promise().Run = this;
}

bool RunningRoutine::IsRunning() const {
    return !isStopped && owner && owner->life.RoutineEpoch == ownerEpoch;
}

void RunningRoutine::Suspend(Routine::Handle innermost, const Wait& newWait) {
    resumePoint = innermost;
    wait = newWait;
    waitingSinceFrame = Time::FrameCount();
    dueTime = (wait.What == Wait::Kind::RealSeconds ? Time::ExactUnscaledNow() : Time::ExactNow()) + wait.Duration;
}

void RunningRoutine::Resume() {
    resumePoint.resume();
    if (routine.handle.done()) {
        Stop();
        Hooks::Guard(*owner, "a routine", [this] { routine.await_resume(); });
    }
}

void RunningRoutine::ResumeIfDue(Moment moment) {
    // Most wait for a time or a moment of the frame, which is told without a look at the owner: among thousands of
    // routines, that look is a trip to memory for each. Only a condition is the owner's code.
    if (wait.What != Wait::Kind::Condition && !IsDue(moment)) {
        return;
    }
    if (!IsRunning()) {
        return;
    }
    std::optional<bool> isDue;
    Hooks::Guard(*owner, "a routine's condition", [&] { isDue = IsDue(moment); });
    if (!isDue) {
        Stop();
    } else if (*isDue) {
        Resume();
    }
}

bool RunningRoutine::IsDue(Moment moment) const {
    const bool isLaterFrame = moment == Moment::Frame && Time::FrameCount() > waitingSinceFrame;
    switch (wait.What) {
        case Wait::Kind::Seconds:
            return isLaterFrame && HasReached(Time::ExactNow(), dueTime);
        case Wait::Kind::RealSeconds:
            return isLaterFrame && HasReached(Time::ExactUnscaledNow(), dueTime);
        case Wait::Kind::EndOfFrame:
            return moment == Moment::EndOfFrame;
        case Wait::Kind::PhysicsStep:
            return moment == Moment::PhysicsStep;
        case Wait::Kind::Condition:
            return moment == Moment::Frame && wait.Condition();
    }
    return false;
}

}  // namespace Engine
