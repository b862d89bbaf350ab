#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/Ref.h"

namespace Engine {

class RunningRoutine;

/// A task that spans frames: a coroutine that `co_await`s the waits below, or other routines.
///
/// `Component::StartRoutine` runs it at once up to its first wait. It ends when its object is deactivated, not when its
/// component is disabled. It outlives the call that made it, so it takes its parameters by value, and it is a method
/// or function, never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* Run = nullptr;
        Handle Caller;
        std::exception_ptr Failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a routine waits for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { Seconds, RealSeconds, EndOfFrame, PhysicsStep, Condition };

    explicit Wait(Kind what, float seconds = 0.0f, std::function<bool()> condition = {})
        : What(what), Duration(seconds), Condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}

    Kind What;
    float Duration;
    std::function<bool()> Condition;
};

/// Timed waits last at least until the next frame. `Seconds` stands still in a pause.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();

/// After this frame has been drawn.
Wait EndOfFrame();

/// After the solver and contacts of the next physics step.
Wait NextPhysicsStep();

/// The condition is tried once a frame. Let it capture only `this`, references, numbers and `Ref`s: GCC 12 destroys
/// other captures twice inside a `co_await` expression.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// Names a started routine. Harmless when empty or after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> run) : run(run) {}

    bool IsRunning() const;

    /// A routine that stops itself goes on to its next wait.
    void Stop() const;

    /// Waits for the routine's end.
    Wait operator co_await() const;

private:
    Ref<RunningRoutine> run;
};

}  // namespace Engine
