#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Routine.h"

namespace Engine {

class ClassType;
class Collider;
struct Contact;
class Transform;
template <class T>
class TypeBuilder;

/// The hooks that cost nothing for a class that does not override them.
enum class Hook {
    Start,
    PhysicsStep,
    Frame,
    AfterFrame,
    ContactBegin,
    ContactStay,
    ContactEnd,
    TriggerEnter,
    TriggerStay,
    TriggerExit
};

/// A piece of behaviour or data on a scene object. Subclasses override the hooks that they need.
/// Whatever escapes a hook is logged with the object and the class, and the frame goes on.
class Component : public Object, public ComponentSearch {
public:
    using DescribedRoot = Component;
    static void Describe(TypeBuilder<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet available in the constructor.
    SceneObject& GetObject() const { return *home; }
    Transform& GetTransform() const { return *transformOfHome; }
    const ClassType& Class() const { return *classOfThis; }

    /// The component's own switch.
    bool IsEnabled() const { return life.IsEnabled; }
    void SetEnabled(bool enabled);

    /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
    bool IsRunning() const { return life.IsRunning; }

    /// "Object/Path:Class", for messages.
    std::string Whereabouts() const;

    /// Does nothing on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++life.RoutineEpoch; }

    /// Calls a method of this component, or a lambda, after a wait in scaled time.
    /// Timed calls go on while the object is inactive, and end with the component.
    template <class Function>
    void CallLater(float seconds, Function function) {
        AddTimedCall(seconds, 0.0f, FunctionKey::Of(function), Bound(function));
    }

    template <class Function>
    void CallRepeating(float firstSeconds, float periodSeconds, Function function) {
        AddTimedCall(firstSeconds, periodSeconds, FunctionKey::Of(function), Bound(function));
    }

    template <class Owner>
    void CancelCall(void (Owner::*method)()) {
        CancelTimedCalls(FunctionKey::Of(method));
    }

    template <class Owner>
    bool IsCallPending(void (Owner::*method)()) const {
        return HasTimedCall(FunctionKey::Of(method));
    }

    void CancelAllCalls();

protected:
    /// After the file that holds this component has been read, before any creation and also on inactive objects and
    /// templates; not on copies. The place to generate children or to check fields: throwing fails the load.
    virtual void OnContentLoaded() {}

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first step or frame and after all creations of a load.
    virtual void OnStart();
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnAfterFrame();
    virtual void OnDisable() {}

    /// Only after `OnCreate`. Everything destroyed in the same frame can still be read.
    virtual void OnDestroy() {}

    // These reach every component of an active object, disabled ones too.
    virtual void OnContactBegin(const Contact& contact);
    virtual void OnContactStay(const Contact& contact);
    virtual void OnContactEnd(const Contact& contact);
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

private:
    friend class Hooks;
    friend class HookList;
    friend class Lifecycle;
    friend class RunningRoutine;
    friend class SceneObject;

    /// The engine's book-keeping. Sets of hooks have one bit for each `Hook`.
    struct Life {
        int Priority = 0;
        int RoutineEpoch = 0;
        std::uint16_t OverriddenHooks = 0;
        std::uint16_t ListedHooks = 0;
        std::uint16_t MisplacedHooks = 0;
        bool IsEnabled = true;
        bool IsCreated = false;
        bool IsRunning = false;
        bool IsStarted = false;
        bool IsDestroyed = false;
    };

    template <class Owner, class Result>
    std::function<void()> Bound(Result (Owner::*method)()) {
        return [this, method] { (static_cast<Owner*>(this)->*method)(); };
    }

    static std::function<void()> Bound(std::function<void()> lambda) { return lambda; }

    void AddTimedCall(float seconds, float period, FunctionKey key, std::function<void()> call);
    void CancelTimedCalls(FunctionKey key);
    bool HasTimedCall(FunctionKey key) const;

    Transform* transformOfHome = nullptr;
    const ClassType* classOfThis = nullptr;
    Life life;
};

}  // namespace Engine
