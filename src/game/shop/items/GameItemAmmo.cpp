/*
 * Describes an ammunition item and, when the catalogue is built, has the ammo manager create a
 * container for it.
 */
#include "game/shop/items/GameItemAmmo.h"

#include "engine/scene/Essentials.h"
#include "game/character/WeaponKinds.h"
#include "game/combat/ammo/AmmoManager.h"

using namespace Engine;

namespace Game::Items {

REGISTER_CLASS(GameItemAmmo);

void GameItemAmmo::Describe(TypeBuilder<GameItemAmmo>& type) {
    type.Inherits<GameItem>();
    type.Field("AmmoType", &GameItemAmmo::AmmoType);
    type.Field("ammoPrefab", &GameItemAmmo::ammoPrefab);
}

void GameItemAmmo::Init() {
    // AmmoManager must already have an instance when ItemsManager assembles the catalogue.
    Weapons::AmmoManager::Instance()->CreateContainer(this);
}

}  // namespace Game::Items
