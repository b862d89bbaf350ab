#pragma once

#include "game/pickups/PickUp.h"

namespace Game::Weapons {
enum class AmmoTypes;
}  // namespace Game::Weapons

namespace Game::PickUps {

/// A random sum between `PickUpManager::MinMoney` and `MaxMoney`.
class MoneyPickup final : public PickUp {
public:
    PickupType Kind() const override { return PickupType::Money; }
    void TakePickUp() override;
};

/// One refill of ammunition.
class BulletsPickup final : public PickUp {
public:
    static void Describe(Engine::TypeBuilder<BulletsPickup>& type);

    Weapons::AmmoTypes BulletType{};

    PickupType Kind() const override { return PickupType::Bullets; }
    void TakePickUp() override;
};

/// Heals by 20, 40 or 80 per cent. It stays where it is while the hero is unhurt.
class HealthPickup final : public PickUp {
public:
    static void Describe(Engine::TypeBuilder<HealthPickup>& type);

    PickUps::HealthPackType HealthPackType = PickUps::HealthPackType::Small;

    PickupType Kind() const override { return PickupType::HealthPack; }
    void TakePickUp() override;
};

class EnergyPickup final : public PickUp {
public:
    static void Describe(Engine::TypeBuilder<EnergyPickup>& type);

    float enegryCountInPickUp = 35.0f;  ///< stamina

    PickupType Kind() const override { return PickupType::EnegryPack; }
    void TakePickUp() override;
};

/// Gives and equips a weapon; one that the hero owns already is worth a refill.
class WeaponPickup final : public PickUp {
public:
    static void Describe(Engine::TypeBuilder<WeaponPickup>& type);

    int GameItemWeaponId = 0;

    PickupType Kind() const override { return PickupType::Weapon; }
    void TakePickUp() override;
};

}  // namespace Game::PickUps
