/*
 * Gives the hero what each kind of supply is worth, with a feed line for all but the weapon, which
 * plays a sound here instead. Each completed take ends in the base call, which records it and
 * removes the object, so everything read from the pickup comes before that. A take that returns
 * early leaves the pickup lying where it is.
 */
#include "game/pickups/SupplyPickups.h"

#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "game/character/WeaponKinds.h"
#include "game/character/player/Player.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/pickups/CollectionPickUpsManager.h"
#include "game/pickups/PickUpManager.h"
#include "game/pickups/feed/InGameLogManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItem.h"
#include "game/shop/items/ItemsManager.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::PickUps {

namespace {

Character::Player& Taker() {
    return *Character::PlayerInteractionsManager::Instance()->Player();
}

// `Random` has no entry: a pack must carry one of the three sizes by the time it is taken.
int PercentHealedBy(HealthPackType pack) {
    static const OrderedMap<HealthPackType, int> percents{
        {HealthPackType::Small, 20}, {HealthPackType::Medium, 40}, {HealthPackType::Large, 80}};
    return percents.At(pack);
}

}  // namespace

REGISTER_CLASS(MoneyPickup);

void MoneyPickup::TakePickUp() {
    // The upper bound is exclusive, so the + 1 lets the maximum itself come up: 80 to 120 by
    // default.
    const int amount = Random::Range(PickUpManager::MinMoney, PickUpManager::MaxMoney + 1);
    // A payment: grouped, so that the wallet writes it at once rather than at its next save step.
    Preferences::Group([amount] {
        Character::PlayerInfoManager::Instance()->ChangeInfoValue(Character::PlayerInfoType::Money, amount, true);
    });
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::Money, std::to_string(amount));
    PickUp::TakePickUp();
}

void BulletsPickup::Describe(TypeBuilder<BulletsPickup>& type) {
    type.Inherits<PickUp>();
    type.Field("BulletType", &BulletsPickup::BulletType);
}
REGISTER_CLASS(BulletsPickup);

void BulletsPickup::TakePickUp() {
    Weapons::AmmoManager::Instance()->AddAmmo(BulletType);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::Bullets, EnumName(BulletType));
    PickUp::TakePickUp();
}

void HealthPickup::Describe(TypeBuilder<HealthPickup>& type) {
    type.Inherits<PickUp>();
    type.Field("HealthPackType", &HealthPickup::HealthPackType);
}
REGISTER_CLASS(HealthPickup);

void HealthPickup::TakePickUp() {
    const Character::CharacterStat& health = *Taker().Health;
    // Leaving before the base call keeps the pack in the world, unrecorded, for a later touch.
    if (health.Current >= health.Max) {
        return;
    }
    const int percent = PercentHealedBy(HealthPackType);
    // Cuts to whole points: a small pack with a maximum of 112 gives 22.4, so 22 are added.
    Taker().AddHealth(std::trunc(health.Max * static_cast<float>(percent) / 100.0f));
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::HealthPack, std::to_string(percent));
    PickUp::TakePickUp();
}

void EnergyPickup::Describe(TypeBuilder<EnergyPickup>& type) {
    type.Inherits<PickUp>();
    type.Field("enegryCountInPickUp", &EnergyPickup::enegryCountInPickUp);
}
REGISTER_CLASS(EnergyPickup);

void EnergyPickup::TakePickUp() {
    Taker().stats.stamina->SetAmount(enegryCountInPickUp);
    // `std::to_string` would write the default as 35.000000; this prints the short form.
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::Enegry, fmt::format("{}", enegryCountInPickUp));
    PickUp::TakePickUp();
}

void WeaponPickup::Describe(TypeBuilder<WeaponPickup>& type) {
    type.Inherits<PickUp>();
    type.Field("GameItemWeaponId", &WeaponPickup::GameItemWeaponId);
}
REGISTER_CLASS(WeaponPickup);

void WeaponPickup::TakePickUp() {
    const Ref<Items::GameItem> weapon = Items::ItemsManager::Instance()->GetItem(GameItemWeaponId);
    // Given first, so that the weapon is already the hero's when it is equipped.
    Shop::GiveItemOrRefill(*weapon);
    Shop::ShopManager::Instance()->Equip(weapon, true);
    // Played here because the manager has no clip for the weapon kind when the take is recorded.
    PointSoundManager::Instance()->PlayCustomClipAtPoint(GetTransform().Position(),
                                                         PickUpManager::Instance()->WeaponItemPickupSound);
    CollectionPickUpsManager::Instance()->ElementWasTaken(GetObject());
    PickUp::TakePickUp();
}

}  // namespace Game::PickUps
