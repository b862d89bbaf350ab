#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A started routine, with the chain of routines that it awaits and what the innermost one waits for.
class RunningRoutine final : public Object {
public:
    /// The points in a frame at which routines go on.
    enum class Moment { Frame, PhysicsStep, EndOfFrame };

    RunningRoutine(Component& owner, Routine routine);

    bool IsRunning() const;
    void Stop() { isStopped = true; }
    void Suspend(Routine::Handle innermost, const Wait& newWait);
    void Resume();
    void ResumeIfDue(Moment moment);

private:
    bool IsDue(Moment moment) const;

    Routine routine;
    Routine::Handle resumePoint;
    Ref<Component> owner;
    int ownerEpoch;
    Wait wait = NextFrame();
    double dueTime = 0.0;
    int waitingSinceFrame = 0;
    bool isStopped = false;
};

}  // namespace Engine
