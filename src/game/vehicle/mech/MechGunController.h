#pragma once

#include "game/vehicle/parts/VehicleGuns.h"

namespace Game::Mech {

class DrivableMech;

/// A mech's twin guns ("Fire") and its launcher ("Fire2"), whose missiles home in on whatever was under the crosshair.
class MechGunController final : public Vehicle::VehicleGuns {
public:
    static void Describe(Engine::TypeBuilder<MechGunController>& type);

    bool LimitedShotDirections = false;  ///< the twin guns fire only ahead
    int PermittedAngleForShooting = 45;  ///< degrees to either side
    Engine::Ref<Engine::SceneObject> RangedWeaponPrefab;
    Engine::Ref<Engine::SceneObject> LauncherPrefab;

    void Init(Engine::Ref<DrivableMech> mech, Engine::Ref<Character::HitEntity> driver);
    bool DirectionPermittedForShooting(Engine::Vector3 direction) const;

protected:
    void OnFrame() override;
    void OnShot(Engine::Ref<Weapons::Weapon> weapon) override;

private:
    void ShootLauncher() const;
    void ShootGun(Gun gun) const;

    Gun rangedWeapon1;
    Gun rangedWeapon2;
    Gun rangeWeaponProjectile;
};

}  // namespace Game::Mech
