/*
 * Splits the one stored number into the reserve and the rounds in the loaded gun: saving writes
 * their sum, and updating takes the gun's rounds off again. Load and Unload decide which gun
 * counts. The energy variant changes only how the reserve is read.
 */
#include "game/combat/ammo/JointAmmoContainer.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/combat/HeroAccess.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItemAmmo.h"

using namespace Engine;

namespace Game::Weapons {

void JointAmmoContainer::Describe(TypeBuilder<JointAmmoContainer>& type) {
    type.Field("GameItemAmmo", &JointAmmoContainer::GameItemAmmo);
    type.Property("AmmoCount", &JointAmmoContainer::AmmoCount, &JointAmmoContainer::SetAmmoCount);
    type.Property("OwnedCount", &JointAmmoContainer::OwnedCount);
    type.Method("SaveAmmo", &JointAmmoContainer::SaveAmmo);
}
REGISTER_CLASS(JointAmmoContainer);

int JointAmmoContainer::OwnedCount() const {
    return AmmoCount() + LoadedRounds();
}

void JointAmmoContainer::Unload(Ref<RangedWeapon> gun) {
    // Another gun may have been loaded since, and a late unload of the old one must not clear it.
    if (loadedGun == gun) {
        loadedGun = nullptr;
    }
}

int JointAmmoContainer::LoadedRounds() const {
    // The gun must also point back here; one that now draws on another container counts as 0.
    return loadedGun && loadedGun->AmmoContainer == this ? loadedGun->AmmoInCartridgeCount() : 0;
}

void JointAmmoContainer::SaveAmmo() const {
    // A reload or a release only moves rounds between the reserve and the gun, which writes nothing.
    const int owned = OwnedCount();
    if (owned != Shop::ShopManager::GetBIValue(GameItemAmmo->ID)) {
        Shop::ShopManager::SetBIValue(GameItemAmmo->ID, owned);
    }
}

void JointAmmoContainer::UpdateAmmo() {
    // A stored 50 with 12 in the gun leaves a reserve of 38. A stored 5 with 12 in the gun gives 0
    // and not -7.
    ammoCount = std::max(Shop::ShopManager::GetBIValue(GameItemAmmo->ID) - LoadedRounds(), 0);
    if (const Ref<RangedWeapon> gun = HeroWeapon().As<RangedWeapon>(); gun && gun->AmmoContainer == this) {
        HeroWeaponController()->UpdateAmmoText(gun);
    }
}

void EnergyAmmoContainer::Describe(TypeBuilder<EnergyAmmoContainer>& type) {
    type.Inherits<JointAmmoContainer>();
    type.Field("IsPlayer", &EnergyAmmoContainer::IsPlayer);
}
REGISTER_CLASS(EnergyAmmoContainer);

int EnergyAmmoContainer::GetAmmoCount() const {
    // Part of a point is cut off: a stamina of 7.9 is 7 rounds. AmmoCount and OwnedCount go
    // through this too, while SetAmmoCount still writes the plain count, which is not read for the
    // player.
    return IsPlayer ? Math::TruncateToInt(CurrentHero()->stats.stamina->Current) : JointAmmoContainer::GetAmmoCount();
}

}  // namespace Game::Weapons
