/*
 * Works out which hooks a component's class overrides, and calls those hooks on the components of
 * an object. `OverriddenBy` yields a set with one bit per hook. `Deliver` picks the method for a
 * contact or trigger hook, and `DeliverTo` passes over components whose set lacks the bit. The
 * calls run inside `Guard`, so a `std::exception` thrown by one component is logged and the next
 * component still gets its call.
 */
#include "engine/scene/Hooks.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

/// The function that a call of this virtual method would reach.
///
/// C++ cannot ask whether a protected method is overridden, so this reads the virtual table as the Itanium ABI lays it
/// out, which Linux and both phone systems follow: a pointer to a virtual method begins with its offset in the table,
/// plus 1 on some processors.
template <class Method>
const void* FinalOverrider(const Component& component, Method method) {
    const void* const* table = nullptr;
    // The table's address is the first word of the object; memcpy reads it without breaking the
    // aliasing rules.
    std::memcpy(&table, static_cast<const void*>(&component), sizeof table);
    // The offset counts bytes, so it is divided by the size of a pointer. The division also drops
    // the extra 1: with 8-byte pointers both 16 and 17 give slot 2.
    return table[FunctionKey::Of(method).Words[0] / sizeof(void*)];
}

}  // namespace

std::uint16_t Hooks::OverriddenBy(const Component& component) {
    // The base class serves as the yardstick: a slot that holds the same function as in `plain`
    // has not been overridden.
    static const Component plain;
    const auto bit = [&](Hook hook, auto method) {
        return FinalOverrider(component, method) != FinalOverrider(plain, method) ? BitOf(hook) : 0;
    };
    return bit(Hook::Start, &Component::OnStart) | bit(Hook::PhysicsStep, &Component::OnPhysicsStep) |
           bit(Hook::Frame, &Component::OnFrame) | bit(Hook::AfterFrame, &Component::OnAfterFrame) |
           bit(Hook::ContactBegin, &Component::OnContactBegin) | bit(Hook::ContactStay, &Component::OnContactStay) |
           bit(Hook::ContactEnd, &Component::OnContactEnd) | bit(Hook::TriggerEnter, &Component::OnTriggerEnter) |
           bit(Hook::TriggerStay, &Component::OnTriggerStay) | bit(Hook::TriggerExit, &Component::OnTriggerExit);
}

bool Hooks::IsHeard(const SceneObject& object, Hook hook) {
    return (object.heardHooks & BitOf(hook)) != 0;
}

template <class Argument>
void Hooks::DeliverTo(SceneObject& object, Hook hook, void (Component::*method)(Argument&), Argument& argument) {
    if (!IsHeard(object, hook)) {
        return;
    }
    // The count is taken once, so a component that a hook adds is not called in this round.
    // `IsActive` is asked again before each component, so a hook that deactivates the object ends
    // the delivery.
    for (int index = 0, count = object.ComponentCount(); index < count && object.IsActive(); ++index) {
        Component& component = object.ComponentAt(index);
        if (component.life.OverriddenHooks & BitOf(hook)) {
            Guard(component, hook < Hook::TriggerEnter ? "a contact hook" : "a trigger hook",
                  [&] { (component.*method)(argument); });
        }
    }
}

void Hooks::Deliver(SceneObject& object, Hook hook, const Contact& contact) {
    constexpr std::array Methods{&Component::OnContactBegin, &Component::OnContactStay, &Component::OnContactEnd};
    // The subtraction turns the hook into an index from 0 to 2, so the three contact hooks must
    // stay consecutive in `Hook`, in the order of `Methods`. For a hook outside that range `at`
    // throws.
    DeliverTo(object, hook, Methods.at(static_cast<int>(hook) - static_cast<int>(Hook::ContactBegin)), contact);
}

void Hooks::Deliver(SceneObject& object, Hook hook, Collider& other) {
    constexpr std::array Methods{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
    DeliverTo(object, hook, Methods.at(static_cast<int>(hook) - static_cast<int>(Hook::TriggerEnter)), other);
}

void Hooks::DeliverPause(bool isPaused) {
    for (const Ref<Component>& component : FindAllInScene<Component>()) {
        Guard(*component, "OnPause", [&] { component->OnPause(isPaused); });
    }
}

void Hooks::DeliverQuit() {
    for (const Ref<Component>& component : FindAllInScene<Component>()) {
        Guard(*component, "OnQuit", [&] { component->OnQuit(); });
    }
}

void Hooks::LogEscape(const Component& component, std::string_view what, const std::exception& error) {
    Log::Error("{}, in {}: {}", component.Whereabouts(), what, error.what());
}

}  // namespace Engine
