/*
 * Registers both components and exposes the button handlers by name, so that listeners can be
 * bound to them; each silk handler emits its own phase on one static signal.
 */
#include "game/character/powers/SilkButton.h"

#include "engine/reflection/Describe.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(GameInputManager);
REGISTER_CLASS(ButtonInputManager);

void ButtonInputManager::Describe(TypeBuilder<ButtonInputManager>& type) {
    type.Method("ButtonSilk_Down", &ButtonInputManager::ButtonSilk_Down);
    type.Method("ButtonSilk", &ButtonInputManager::ButtonSilk);
    type.Method("ButtonSilk_Up", &ButtonInputManager::ButtonSilk_Up);
    type.Method("Punch_Down", &ButtonInputManager::Punch_Down);
    type.Method("Punch_Up", &ButtonInputManager::Punch_Up);
}

}  // namespace Game::Character
