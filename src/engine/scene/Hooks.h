#pragma once

#include <exception>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

constexpr std::uint16_t BitOf(Hook hook) {
    return static_cast<std::uint16_t>(1U << static_cast<unsigned>(hook));
}

/// How the engine's systems call into components.
class Hooks {
public:
    /// Runs game code on a component's behalf; what escapes is logged, with `what` naming the occasion.
    template <class Step>
    static void Guard(const Component& component, std::string_view what, Step step) {
        try {
            step();
        } catch (const std::exception& error) {
            LogEscape(component, what, error);
        }
    }

    /// Whether any component of the object overrides the hook.
    static bool IsHeard(const SceneObject& object, Hook hook);

    /// A contact hook, or a trigger hook, to every component of the object for as long as it stays active.
    static void Deliver(SceneObject& object, Hook hook, const Contact& contact);
    static void Deliver(SceneObject& object, Hook hook, Collider& other);

    static void DeliverPause(bool isPaused);
    static void DeliverQuit();
    static void DeliverContentLoaded(Component& component) { component.OnContentLoaded(); }

    /// The set of hooks that the component's class overrides.
    static std::uint16_t OverriddenBy(const Component& component);

private:
    template <class Argument>
    static void DeliverTo(SceneObject& object, Hook hook, void (Component::*method)(Argument&), Argument& argument);

    static void LogEscape(const Component& component, std::string_view what, const std::exception& error);
};

}  // namespace Engine
