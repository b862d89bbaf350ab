#pragma once

#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/tank/TrackAnimation.h"

namespace Engine {
class WheelCollider;
}

namespace Game::Vehicle {

class TankGunController;

/// One side of a tank's running gear. The first three lists run from front to back, in step.
struct TankTrack {
    static void Describe(Engine::TypeBuilder<TankTrack>& type);

    Engine::List<Engine::Ref<Engine::WheelCollider>> WheelColliders;
    Engine::List<Engine::Ref<Engine::Transform>> WheelTransforms;        ///< the wheels' models
    Engine::List<Engine::Ref<Engine::Transform>> TrackBoneTransforms;    ///< bend the track under each wheel
    Engine::List<Engine::Ref<Engine::Transform>> UselessGearTransforms;  ///< idlers, which only turn
    Engine::Ref<Engine::Renderer> TrackObject;                           ///< its texture scrolls
};

/// A tracked vehicle with a turret. Whatever it rams is hurt.
class DrivableTank final : public DrivableVehicle {
public:
    static void Describe(Engine::TypeBuilder<DrivableTank>& type);

    static constexpr float RamDamage = 100.0f;

    Engine::Ref<Engine::SceneObject> GunController;  ///< the template of the player's gun controller
    Engine::Ref<Engine::SceneObject> Tower;          ///< a body of its own, on a hinge
    Engine::Ref<Engine::Transform> MainGun;          ///< the barrel
    Engine::Ref<Engine::Transform> MainGunOut;       ///< the muzzle
    TankTrack LeftTrack;
    TankTrack RightTrack;
    Engine::Ref<Engine::Transform> ExhaustGasPoint;

    void DeInit() override;
    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    /// Not while its crew is alive and inside.
    bool IsAbleToEnter() const override;
    void Drive(Engine::Ref<Character::Player> driver) override;
    void GetOut() override;

protected:
    void OnImpact(const Engine::Contact& collision) override;
    /// While the player drives, his controller turns the wheels and tracks; under any other driver they follow the
    /// wheel colliders here, so that a tank that chases him rolls as his own does.
    void OnFrame() override;

private:
    Engine::Ref<TankGunController> gunController;
    TrackAnimation leftAnimation;
    TrackAnimation rightAnimation;
};

}  // namespace Game::Vehicle
