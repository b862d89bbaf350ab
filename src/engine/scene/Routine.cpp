/*
 * Links routines that await one another and builds the waits they suspend on. An awaited routine
 * takes over its caller's `Run`, so a wait at any depth suspends through the same
 * `RunningRoutine`. When the awaited routine ends, its caller is resumed.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/runtime/RunningRoutine.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    if (const Handle caller = finished.promise().Caller) {
        return caller;
    }
    // The outermost routine has no caller; the no-op coroutine gives control back to whoever
    // resumed it.
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

Routine::Handle Routine::await_suspend(Handle caller) const {
    // The routine has been suspended since its creation, so both fields are in place before the
    // returned handle starts it.
    handle.promise().Caller = caller;
    handle.promise().Run = caller.promise().Run;
    return handle;
}

void Routine::await_resume() const {
    // Runs in the caller once the routine has ended, so an exception that escaped the routine goes
    // on from the `co_await`.
    if (handle.promise().Failure) {
        std::rethrow_exception(handle.promise().Failure);
    }
}

void Wait::await_suspend(Routine::Handle waiting) const {
    waiting.promise().Run->Suspend(waiting, *this);
}

Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

Wait NextFrame() {
    return RealSeconds(0.0f);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait NextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0.0f, std::move(condition));
}

Wait While(std::function<bool()> condition) {
    return Until(std::not_fn(std::move(condition)));
}

bool RoutineHandle::IsRunning() const {
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (run) {
        run->Stop();
    }
}

Wait RoutineHandle::operator co_await() const {
    // The lambda keeps its own copy of the handle, because the awaited one may be a temporary.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace Engine
