/*
 * Looks everything up from the player manager at each call and keeps nothing, so the answers
 * follow a change of hero or weapon. The weapon is reached through the controller, and a missing
 * link on the way gives null.
 */
#include "game/combat/HeroAccess.h"

#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/combat/slots/WeaponController.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

Ref<Player> CurrentHero() {
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager ? manager->Player : nullptr;
}

Ref<WeaponController> HeroWeaponController() {
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager ? manager->WeaponController : nullptr;
}

Ref<Weapon> HeroWeapon() {
    const Ref<WeaponController> controller = HeroWeaponController();
    return controller ? controller->CurrentWeapon() : nullptr;
}

float StatMultiplier(Ref<HitEntity> entity, StatsList stat) {
    const Ref<Player> hero = entity.As<Player>();
    // The neutral 1 lets a caller multiply without asking first whether the entity is a hero.
    return hero ? hero->stats.GetPlayerStat(stat) : 1.0f;
}

}  // namespace Game::Weapons
