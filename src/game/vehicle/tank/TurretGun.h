#pragma once

#include "game/vehicle/parts/VehicleGuns.h"

namespace Engine {
class RigidBody;
}

namespace Game::Vehicle {

class DrivableTank;

/// Works a tank's turret and cannon, for the player or for the autopilot.
class TurretGun : public VehicleGuns {
public:
    static void Describe(Engine::TypeBuilder<TurretGun>& type);

    Engine::Ref<Engine::SceneObject> LauncherPrefab;
    float FirekickForce = 500.0f;         ///< m/s by which a shot knocks the turret back
    float RotationTorque = 100.0f;        ///< N·m
    float MainGunSlerpSpeed = 5.0f;       ///< how briskly the barrel follows, a second
    float MaximumAngularVelocity = 1.0f;  ///< radians a second
    float MaximumRotaitonLimit = 160.0f;  ///< degrees to either side
    float MinElevationLimit = 10.0f;      ///< degrees down
    float MaxElevationLimit = 25.0f;      ///< degrees up
    bool UseLimitsForRotation = true;

    /// Also raises the barrel.
    void DeInit() override;

protected:
    void TakeTurret(Engine::Ref<DrivableTank> drivableTank, Engine::Ref<Character::HitEntity> owner);
    /// One physics step of turning towards the point.
    void MoveBarrel(Engine::Vector3 aimPoint) const;
    void FireAlongBarrel() const;
    void OnShot(Engine::Ref<Weapons::Weapon> weapon) override;

    Engine::Ref<DrivableTank> tank;
    Gun tankWeapon;

private:
    Engine::Ref<Engine::RigidBody> turret;
};

/// The player's turret: it follows the crosshair and fires on "Fire", for as long as the engine runs.
class TankGunController final : public TurretGun {
public:
    static void Describe(Engine::TypeBuilder<TankGunController>& type);

    void Init(Engine::Ref<DrivableTank> drivableTank, Engine::Ref<Character::HitEntity> driver);

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    bool IsPowered() const;
};

}  // namespace Game::Vehicle
