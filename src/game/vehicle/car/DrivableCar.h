#pragma once

#include "game/vehicle/DrivableVehicle.h"

namespace Engine {
class WheelCollider;
}

namespace Game::Vehicle {

/// A vehicle on four wheels, with doors.
class DrivableCar : public DrivableVehicle {
public:
    static void Describe(Engine::TypeBuilder<DrivableCar>& type);

    bool HasEnterAnim = true;
    bool HasExitAnim = true;

    void DeInit() override;
    bool HasEnterAnimation() const override { return HasEnterAnim; }
    bool HasExitAnimation() const override { return HasExitAnim; }
    /// Not while the door is opening or deep in water.
    bool IsAbleToEnter() const override;
    void Drive(Engine::Ref<Character::Player> driver) override;
    /// For NPCs: shows the detailed model for as long as its door moves.
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;
    /// Counters roll, in proportion to how unevenly the springs are loaded.
    void ApplyStabilization(float force) override;

protected:
    void OnCreate() override;
    void CheckLocationOnGround() override;

private:
    void ReturnDoorModel();
    void ForgetDoorModel(Engine::SceneObject& returning);

    Engine::List<Engine::Ref<Engine::WheelCollider>> wheels;
    Engine::Ref<VehicleSpecific> doorModel;
    bool whileDoorOpenLock = false;
};

}  // namespace Game::Vehicle
