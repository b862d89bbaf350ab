#pragma once

#include "engine/base/Ref.h"
#include "game/character/progress/StatsList.h"

// The ways by which combat reaches the hero. Each answers none in a scene without one.

namespace Game::Character {
class HitEntity;
class Player;
}  // namespace Game::Character

namespace Game::Weapons {

class Weapon;
class WeaponController;

Engine::Ref<Character::Player> CurrentHero();
Engine::Ref<WeaponController> HeroWeaponController();
Engine::Ref<Weapon> HeroWeapon();

/// One of the multiplying stats of an entity that is a hero; 1 for any other.
float StatMultiplier(Engine::Ref<Character::HitEntity> entity, Character::StatsList stat);

}  // namespace Game::Weapons
