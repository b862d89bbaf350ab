#pragma once

#include "game/vehicle/VehicleController.h"
#include "game/vehicle/car/Gearbox.h"

namespace Engine {
class FrictionMaterial;
class SoundClip;
class WheelCollider;
}  // namespace Engine

namespace Game::Vehicle {

class CarSpecific;

/// How the player drives a car: a force pulls it, the tyres steer it, and it brakes while the throttle opposes the
/// motion. The car's own `Acceleration` and `MaxSpeed` and the hero's stats scale it.
class CarController : public VehicleController {
public:
    static void Describe(Engine::TypeBuilder<CarController>& type);

    Engine::Ref<Engine::SceneObject> ScratchParticles;               ///< a template
    Engine::Ref<Engine::FrictionMaterial> standartFrictionMaterial;  ///< what the body is left with

    using VehicleController::DeInit;
    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Car; }
    void Init(Engine::Ref<Vehicle::DrivableVehicle> drivableVehicle) override;
    void Animate(Engine::Ref<Vehicle::DrivableVehicle> drivableVehicle) override;
    void DeInit(Callback callbackAfterDeInit) override;
    void StopVehicle(bool inMoment) override;
    void Particles(const Engine::Contact& collision) override;
    /// Not while all wheels are in the air.
    bool EnabledToExit() const override;
    void Drowning() override;
    /// A clang and sparks.
    void OnHit(Engine::Vector3 point) const;

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;

    void ShiftGears(float gas);
    void ProceedEnginePitchSound(float gas);
    /// The squeal and the brake lights.
    void BrakeEffect() const;
    float CalcSpeedKmh() const;
    /// The vehicle's and the hero's share in the pull.
    float AccelerationFactor() const;

    float speed = 0.0f;  ///< km/h, negative in reverse
    bool isBraking = false;
    Gearbox gearbox;

private:
    void TakeSounds();
    void ProceedEngineSound(int gear) const;
    void ApplyDrive(float gas) const;
    void TurnSteerWheels() const;
    void BrakeAllWheels(float torque) const;
    bool AreAllWheelsGrounded() const;
    bool MovesDoors() const;

    Engine::Ref<CarSpecific> carSpecific;
    Engine::List<Engine::Ref<Engine::WheelCollider>> wheels;
    Engine::List<Engine::Ref<Engine::WheelCollider>> steerWheels;
    Engine::List<Engine::Ref<Engine::SoundClip>> engineSounds;
    Engine::Ref<Engine::SoundClip> gearShiftSound;
    float averageSpeed = 0.0f;
    bool reducePitch = false;  ///< the pitch has fallen, and must glide back rather than jump
};

}  // namespace Game::Vehicle
