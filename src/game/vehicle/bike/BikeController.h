#pragma once

#include "game/vehicle/VehicleController.h"
#include "game/vehicle/bike/TwoWheels.h"

namespace Game::Vehicle {

class BikeAnimatorController;

/// How the player rides a bicycle: pedalling and hopping cost stamina. Its object needs a `BikeAnimatorController`.
class BikeController final : public VehicleController {
public:
    static void Describe(Engine::TypeBuilder<BikeController>& type);

    static constexpr float DropSpeed = 14.8f;  ///< m/s of impact that throw the rider off

    float EngineTorque = 1500.0f;  ///< N·m
    float SteerAngle = 40.0f;      ///< degrees
    float Brake = 2500.0f;         ///< N·m

    float Speed = 0.0f;       ///< km/h
    float maxSpeed = 180.0f;  ///< km/h
    float MotorInput = 0.0f;
    float steerInput = 0.0f;
    bool reversing = false;

    using VehicleController::DeInit;
    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Bicycle; }
    void Init(Engine::Ref<Vehicle::DrivableVehicle> drivableVehicle) override;
    void DeInit(Callback callbackAfterDeInit) override;
    /// The frame has hit something. With both wheels in the air any touch is a crash.
    void DropFromSpeed(float relativeSpeed);
    void DropFrom() override;
    /// Only with the rear wheel on the ground.
    void Jump();
    /// Where a rider thrown off starts: over the saddle, up the bicycle's own axis, and higher still when it lies on
    /// its side.
    static Engine::Vector3 ThrowStart(const Engine::Transform& bike);

protected:
    void OnFrame() override;
    void OnAfterFrame() override;
    bool IsResting() const override;

private:
    void ReadInputs();
    void SpendStamina();
    void Lean() const;
    void Pedal() const;
    void ThrowRider(float crashSpeed);

    TwoWheels twoWheels;
    bool crashed = false;
};

}  // namespace Game::Vehicle
