#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/base/Ref.h"

namespace Engine {

/// The moments of a frame at which systems run, in order, with what the world itself does in between.
enum class Phase {
    Input,
    // 0 or more times:
    BeforeStep,
    // physics step hooks
    Solver,
    Contacts,
    // routines waiting for a step
    // Then once:
    // frame hooks, timed calls, routines
    Tweens,
    Animation,
    // after-frame hooks
    Late,        ///< layout, particles, sound: whatever follows the frame's final poses
    BeforeDraw,  ///< only in frames that are drawn
    Draw,        ///< only in frames that are drawn
    // routines waiting for the end of the frame
    EndOfFrame,
    // destruction, scene loads
};

/// One of the engine's services, such as physics or sound. `SystemOf` makes it at first use, so one that nobody uses
/// costs nothing. It lives until the world ends, after all objects and assets.
class System : public Object {
public:
    /// The name under which reports show its time.
    const std::string& Name() const { return name; }
    bool RunsIn(Phase phase) const { return (phases >> static_cast<unsigned>(phase) & 1U) != 0; }

    /// What escapes is logged, and the frame goes on.
    virtual void Run(Phase /*phase*/) {}

protected:
    explicit System(std::string name, std::initializer_list<Phase> phases = {});

private:
    std::string name;
    unsigned phases = 0;
};

/// Gives the system to the world, which clears `slot` when it ends.
void InstallSystem(std::unique_ptr<System> system, System*& slot);

template <class T>
inline System* systemSlot = nullptr;

/// The world's one system of this class.
template <class T>
T& SystemOf() {
    if (!systemSlot<T>) [[unlikely]] {
        InstallSystem(std::make_unique<T>(), systemSlot<T>);
    }
    return static_cast<T&>(*systemSlot<T>);
}

/// Null while nobody has used it.
template <class T>
T* ExistingSystem() {
    return static_cast<T*>(systemSlot<T>);
}

}  // namespace Engine
