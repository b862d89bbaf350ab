/*
 * Connects a component to the systems that run it: `Lifecycle` takes up changes of its switch,
 * `Scheduler` its routines and timed calls. The timed calls of all components share one list, in
 * which an entry belongs to a component by its `Owner` and is told apart by its key. Cancelling
 * clears the owner and leaves the entry in the list.
 */
#include "engine/scene/Component.h"

#include "engine/base/Time.h"
#include "engine/reflection/Describe.h"
#include "engine/scene/runtime/Lifecycle.h"
#include "engine/scene/runtime/Scheduler.h"

namespace Engine {

// Several properties belong to the object or its transform and are only forwarded: setting
// "active" on one component switches the whole object, with its other components.
void Component::Describe(TypeBuilder<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    type.Property("object", [](const Component& self) { return Ref<SceneObject>(self.GetObject()); });
    type.Property(
        "active", [](const Component& self) { return self.GetObject().IsActive(); },
        [](Component& self, bool isActive) { self.GetObject().SetActive(isActive); });
    type.Property(
        "position", [](const Component& self) { return self.GetTransform().Position(); },
        [](Component& self, Vector3 position) { self.GetTransform().SetPosition(position); });
    type.Property(
        "euler", [](const Component& self) { return self.GetTransform().EulerAngles(); },
        [](Component& self, Vector3 angles) { self.GetTransform().SetEulerAngles(angles); });
    type.Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    // Stored before the refresh, which is handed only the component and has to find the new value
    // in it.
    life.IsEnabled = enabled;
    // Before its creation a component waits for its turn in the activation that may be under way.
    if (life.IsCreated) {
        SystemOf<Lifecycle>().Refresh(*this);
    }
}

std::string Component::Whereabouts() const {
    return fmt::format("{}:{}", GetObject().Path(), Class().Name);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // On an inactive object the routine is dropped and the caller gets a default handle.
    return GetObject().IsActive() ? SystemOf<Scheduler>().Start(*this, std::move(routine)) : RoutineHandle();
}

void Component::AddTimedCall(float seconds, float period, FunctionKey key, std::function<void()> call) {
    // The due time is absolute: 0.5 seconds asked for at 12.0 is stored as 12.5. `CallLater`
    // passes a period of 0.
    SystemOf<Scheduler>().Calls.push_back({this, Time::ExactNow() + seconds, period, key, std::move(call)});
}

// Cancels every call with this key, so a method scheduled twice loses both.
void Component::CancelTimedCalls(FunctionKey key) {
    for (Scheduler::TimedCall& call : SystemOf<Scheduler>().Calls) {
        if (call.Owner == this && call.Key == key) {
            // Erasing here would shift the entries under any loop over the list, such as this one.
            // Without an owner the entry no longer matches in `HasTimedCall`.
            call.Owner = nullptr;
        }
    }
}

// Also reaches lambdas, which `CancelCall` cannot name because it takes a method.
void Component::CancelAllCalls() {
    for (Scheduler::TimedCall& call : SystemOf<Scheduler>().Calls) {
        if (call.Owner == this) {
            call.Owner = nullptr;
        }
    }
}

bool Component::HasTimedCall(FunctionKey key) const {
    return std::ranges::any_of(SystemOf<Scheduler>().Calls,
                               [&](const Scheduler::TimedCall& call) { return call.Owner == this && call.Key == key; });
}

// These have bodies of their own, here, because `Hooks::OverriddenBy` compares overrides with their addresses.
void Component::OnStart() {}
void Component::OnPhysicsStep() {}
void Component::OnFrame() {}
void Component::OnAfterFrame() {}
void Component::OnContactBegin(const Contact&) {}
void Component::OnContactStay(const Contact&) {}
void Component::OnContactEnd(const Contact&) {}
void Component::OnTriggerEnter(Collider&) {}
void Component::OnTriggerStay(Collider&) {}
void Component::OnTriggerExit(Collider&) {}

}  // namespace Engine
