#pragma once

#include "engine/math/Curve.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/tank/TrackAnimation.h"

namespace Engine {
class SoundClip;
class WheelCollider;
}  // namespace Engine

namespace Game::Vehicle {

class DrivableTank;

/// How the player drives a tank: steering runs the two tracks against each other, so it can turn on the spot.
/// Its speeds are three times the metres a second, a little under km/h.
class TankController final : public VehicleController {
public:
    static void Describe(Engine::TypeBuilder<TankController>& type);

    Engine::Curve EngineTorqueCurve = Engine::Curve::Constant(1.0f);  ///< the share of the torque, by speed
    float EngineTorque = 250.0f;                                      ///< N·m on each wheel
    float BrakeTorque = 250.0f;
    float SteerTorque = 3.0f;   ///< radians a second squared that help it round
    float CoastingDrag = 0.5f;  ///< the share of its speed that it loses in a second without throttle
    float MinEngineRPM = 1000.0f;
    float MaxEngineRPM = 5000.0f;
    float TrackOffset = 0.0f;  ///< metres from the ground to the track's bones
    float TrackScrollSpeedMultipler = 1.0f;
    Engine::Ref<Engine::SoundSource> EngineRunningAudioSource;
    Engine::Ref<Engine::SoundClip> EngineRunningAudioClip;
    Engine::Ref<Engine::SceneObject> WheelSlipPrefab;  ///< effects, all optional
    Engine::Ref<Engine::SceneObject> NormalExhaustGas;
    Engine::Ref<Engine::SceneObject> HeavyExhaustGas;

    using VehicleController::DeInit;
    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Tank; }
    void Init(Engine::Ref<Vehicle::DrivableVehicle> drivableVehicle) override;
    void DeInit(Callback callbackAfterDeInit) override;
    void EnableEngine() override;
    void DisableEngine() override;
    void Drowning() override;

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void StartEngine();
    void StopEngine();
    void DriveTrack(const TankTrack& track, float side) const;
    void AssistYaw() const;
    void ApplyBrakes() const;
    void BrakeAllWheels(float torque) const;
    void ReadInputs();
    void MeasureMotion();
    void PlayRunningSound() const;

    Engine::Ref<DrivableTank> tank;
    Engine::List<Engine::Ref<Engine::WheelCollider>> allWheelColliders;
    Engine::List<Engine::Ref<Engine::SceneObject>> effects;
    TrackAnimation leftAnimation;
    TrackAnimation rightAnimation;
    float MaxSpeed = 80.0f;
    float speed = 0.0f;
    float lastVelocity = 0.0f;  ///< m/s forwards
    float engineRPM = 0.0f;
    float motorInput = 0.0f;
    float steerInput = 0.0f;
    bool reversing = false;
};

}  // namespace Game::Vehicle
