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
    type.Method("SaveAmmo", &JointAmmoContainer::SaveAmmo);
}
REGISTER_CLASS(JointAmmoContainer);

void JointAmmoContainer::SaveAmmo() const {
    Shop::ShopManager::SetBIValue(GameItemAmmo->ID, AmmoCount());
}

void JointAmmoContainer::UpdateAmmo() {
    ammoCount = Shop::ShopManager::GetBIValue(GameItemAmmo->ID);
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
    return IsPlayer ? Math::TruncateToInt(CurrentHero()->stats.stamina->Current) : JointAmmoContainer::GetAmmoCount();
}

}  // namespace Game::Weapons
