#pragma once

#include "game/vehicle/bike/TwoWheels.h"
#include "game/vehicle/car/CarController.h"

namespace Game::Vehicle {

class MotorcycleSpecific;
class SimpleWheelController;

/// How the player rides a motorcycle. Physics may not roll it; the controller leans it into the turn instead.
/// Gears and sounds are a car's.
class MotorcycleController final : public CarController {
public:
    static void Describe(Engine::TypeBuilder<MotorcycleController>& type);

    static constexpr float DropSpeed = 15.0f;  ///< m/s of impact that throw the rider off

    float EngineTorque = 1500.0f;  ///< N·m
    float SteerAngle = 40.0f;      ///< degrees
    float Brake = 2500.0f;         ///< N·m

    using VehicleController::DeInit;
    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Motorbike; }
    void Init(Engine::Ref<Vehicle::DrivableVehicle> drivableVehicle) override;
    void DeInit(Callback callbackAfterDeInit) override;
    /// The body has hit something. With both wheels in the air any touch is a crash.
    void DropFromSpeed(float relativeSpeed);
    void DropFrom() override;

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    void ReadInputs();
    void Steer() const;
    void Accelerate() const;
    void ApplyBrakes();
    void LeanIntoTurn() const;
    void SwithDriverModel() { isRiderSeated = true; }
    void PoseRider() const;
    void ThrowRider(float crashSpeed);
    /// Steering slackens a little with speed.
    float SteeringShare() const;

    TwoWheels twoWheels;
    Engine::Ref<SimpleWheelController> frontWheelController;
    Engine::Ref<SimpleWheelController> rearWheelController;
    Engine::Ref<MotorcycleSpecific> motorcycleSpecific;
    Engine::Vector3 helmStartAngles;
    float maxSpeed = 180.0f;  ///< km/h
    float MotorInput = 0.0f;
    float steerInput = 0.0f;
    float leanInput = 0.0f;
    bool reversing = false;
    bool isRiderSeated = false;  ///< he has mounted, and moves with the handlebar
};

}  // namespace Game::Vehicle
