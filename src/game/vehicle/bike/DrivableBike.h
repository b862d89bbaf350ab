#pragma once

#include "game/vehicle/DrivableVehicle.h"

namespace Engine {
class Animator;
}

namespace Game::Vehicle {

class BikeTrigger;

/// A bicycle. Its own animator pedals the rider's skeleton, and collisions neither hurt it nor make a sound.
class DrivableBike final : public DrivableVehicle {
public:
    static void Describe(Engine::TypeBuilder<DrivableBike>& type);

    Engine::Ref<Engine::Transform> metarig;  ///< the skeleton in its saddle
    Engine::Ref<Engine::Transform> DriverStatPoint;
    Engine::Ref<Vehicle::BikeTrigger> BikeTrigger;

    Engine::Ref<Engine::Animator> animator() const;

    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    void Drive(Engine::Ref<Character::Player> driver) override;
    void GetOut() override;
    void HandleContact(const Engine::Contact& collision) override;
};

}  // namespace Game::Vehicle
