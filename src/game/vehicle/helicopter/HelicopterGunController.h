#pragma once

#include "game/vehicle/parts/VehicleGuns.h"

namespace Game::Vehicle {

class DrivableHelicopter;

/// A helicopter's minigun ("Fire") and rockets ("Fire2"). They aim at the crosshair as far as they swivel, and fire
/// only in the air.
class HelicopterGunController final : public VehicleGuns {
public:
    static void Describe(Engine::TypeBuilder<HelicopterGunController>& type);

    Engine::Ref<Engine::SceneObject> MinigunPrefab;
    Engine::Ref<Engine::SceneObject> LauncherPrefab;

    void Init(Engine::Ref<DrivableHelicopter> helicopter, Engine::Ref<Character::HitEntity> driver);

protected:
    void OnPhysicsStep() override;
    void OnShot(Engine::Ref<Weapons::Weapon> weapon) override;

private:
    /// The limits are degrees of pitch and of yaw.
    void Shoot(Gun gun, Engine::Vector2 limits) const;

    Engine::Ref<DrivableHelicopter> currentHelicopter;
    Gun minigun;
    Gun launcher;
    int currentLauncherPointIndex = 0;
};

}  // namespace Game::Vehicle
