#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Engine {
class ButtonHandler;
}  // namespace Engine

namespace Game::Inputs {

class JoyPad;
class TouchPad;

/// The aim button. While it is held, it holds its virtual buttons and its own aim pad replaces the look pad, so that
/// one thumb fires and turns.
class LookControlsSwitcher final : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<LookControlsSwitcher>& type);

    Engine::Ref<Inputs::TouchPad> TouchPad;            ///< unless set, the first below this object's parent
    Engine::Ref<Inputs::JoyPad> JoyPad;                ///< unless set, the one on this object
    Engine::Ref<Engine::ButtonHandler> ButtonHandler;  ///< likewise
    Engine::List<std::string> InputButtons{"Aim", "Fire"};

    void OnPointerDown(const Engine::Pointer& pressing) override;
    void OnPointerUp(const Engine::Pointer& lifted) override;

protected:
    void OnCreate() override;
    void OnDisable() override { LetGo(); }
    void OnPause(bool isPaused) override;

private:
    void LetGo();

    Engine::Ref<const Engine::Pointer> pointer;
};

}  // namespace Game::Inputs
