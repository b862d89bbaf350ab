#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Game {

/// Tells listeners when its widget is pressed.
class ButtonOnDown final : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<ButtonOnDown>& type);

    Engine::Signal<> OnDownEvents;

    void OnPointerDown(const Engine::Pointer&) override { OnDownEvents.Emit(); }
};

/// Tells listeners when its widget is let go.
class ButtonOnUp final : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<ButtonOnUp>& type);

    Engine::Signal<> OnUpEvents;

    void OnPointerUp(const Engine::Pointer&) override { OnUpEvents.Emit(); }
};

}  // namespace Game
