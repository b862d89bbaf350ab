/*
 * Fills gaps in a weapon's shop entry from its template, and gathers the figures that scale the
 * shop's bars.
 */
#include "game/shop/items/GameItemWeapon.h"

#include "engine/scene/Essentials.h"
#include "game/combat/weapons/Weapon.h"

using namespace Engine;

namespace Game::Items {

REGISTER_CLASS(GameItemWeapon);

void GameItemWeapon::Describe(TypeBuilder<GameItemWeapon>& type) {
    type.Inherits<GameItem>();
    type.Field("Weapon", &GameItemWeapon::Weapon);
}

void GameItemWeapon::OnContentLoaded() {
    // Each gap is filled separately, so a name set in content stays even if the icon is borrowed.
    if (Weapon && ShopVariables.Name.empty()) {
        ShopVariables.Name = Weapon->Name;
    }
    if (Weapon && !ShopVariables.ItemIcon) {
        ShopVariables.ItemIcon = Weapon->image;
    }
}

void GameItemWeapon::Init() {
    // Damage above the limit counts as the limit: 120 followed by 450 gives 300.
    maxDamage = std::min(std::max(maxDamage, Weapon->Damage), DamageLimit);
    // Zero means that no delay has been recorded yet. After that the shortest wins, so 0.5
    // followed by 0.2 leaves 0.2.
    if (minAttackDelay == 0.0f || Weapon->AttackDelay < minAttackDelay) {
        minAttackDelay = Weapon->AttackDelay;
    }
}

bool GameItemWeapon::SameParametrWithOther(const ItemParameters& values) const {
    return BeginsWith(values, Ref<const Object>(Weapon));
}

}  // namespace Game::Items
