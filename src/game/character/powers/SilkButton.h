#pragma once

#include "engine/scene/Component.h"

namespace Game::Character {

enum class ButtonInputType { OnButtonDown, OnButton, OnButtonUp };

/// Carries the on-screen silk button to whichever hero is in play.
class GameInputManager final : public Engine::Component {
public:
    static inline Engine::Signal<ButtonInputType> onButtonSilk;
};

/// What the silk button's listeners call.
class ButtonInputManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ButtonInputManager>& type);

    void ButtonSilk_Down() { GameInputManager::onButtonSilk.Emit(ButtonInputType::OnButtonDown); }
    void ButtonSilk() { GameInputManager::onButtonSilk.Emit(ButtonInputType::OnButton); }
    void ButtonSilk_Up() { GameInputManager::onButtonSilk.Emit(ButtonInputType::OnButtonUp); }

    // A punch button may be bound to these; the blow itself comes through the fire input.
    void Punch_Down() {}
    void Punch_Up() {}
};

}  // namespace Game::Character
