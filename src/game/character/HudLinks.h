#pragma once

#include "engine/base/Ref.h"

// What the hero's folder shows on the HUD, which stands above it. game/ui/HudLinks.cpp passes each call on.

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game::Character::HudLinks {

/// The map follows this object from now on: the hero, or the body that has replaced him.
void FollowOnMap(Engine::Ref<Engine::SceneObject> hero);

/// The flash that warns him that he is too high to fly; off when false.
void ShowHeightDanger(bool isShown);

}  // namespace Game::Character::HudLinks
