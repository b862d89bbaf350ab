#pragma once

#include "engine/scene/Layers.h"
#include "game/vehicle/VehicleController.h"

namespace Engine {
class SoundClip;
}

namespace Game::Vehicle {

class DrivableHelicopter;

/// How the player flies: once the rotor is up to speed the helicopter is weightless, climbs and slides as the controls
/// say, and turns to where the camera looks. Its "forces" are accelerations in m/s², which the rotor's drag limits.
class HelicopterController final : public VehicleController {
public:
    static void Describe(Engine::TypeBuilder<HelicopterController>& type);

    static constexpr const char* VerticalMovementAxisName = "Vertical_Heli";
    static constexpr float EnterInAnimationLength = 5.0f;  ///< seconds from boarding until the controls answer
    static constexpr float MaximumHelicopterY = 300.0f;    ///< metres

    Engine::LayerMask GroundLayerMask;
    float TiltAngleSpeed = 0.5f;              ///< degrees a step
    float MaxTiltAngle = 20.0f;               ///< degrees
    float VerticalMovementVelocity = 0.5f;    ///< what the climbing force gains in a step
    float MaxVerticalVelocity = 12.0f;        ///< the most that it reaches
    float VerticalMovementBrakeForce = 8.0f;  ///< how fast opposite input takes it away, a second
    float SideMovementForce = 0.6f;           ///< what the sliding forces gain in a step
    float MaximumSideForce = 25.0f;
    float TorqueForce = 10000.0f;        ///< N·m towards the camera's view
    float MaxBladesRotateSpeed = 20.0f;  ///< degrees a step; the rotor gains one in a second
    float AvaibleToFlyBladesRotateSpeed = 10.0f;
    float RigidbodyAngularDrag = 4.0f;
    Engine::Ref<Engine::SoundClip> OpenCabineSound;

    bool IsGrounded() const { return isGrounded; }

    using VehicleController::DeInit;
    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Copter; }
    void Init(Engine::Ref<Vehicle::DrivableVehicle> drivableVehicle) override;
    void DeInit(Callback callbackAfterDeInit) override;
    void StopVehicle(bool /*inMoment*/) override { LosePower(); }
    void Drowning() override;

protected:
    void OnPhysicsStep() override;
    /// The camera stays with the hero, as it was, until he has boarded.
    void SetCameraFollowTarget(Engine::Ref<Vehicle::DrivableVehicle> /*drivableVehicle*/) override {}

private:
    void FinishBoarding();
    void OpenCabine(bool isGettingIn) const;
    void SpinRotorUp();
    void CheckGround();
    void VerticalControl(float input);
    void TiltControl(float forward, float sideways);
    void TurnToView() const;
    void LevelOut();
    void LosePower();
    void LetFall() const;
    void EvacuationTilt();

    Engine::Ref<DrivableHelicopter> currentHelicopter;
    bool isGrounded = true;
    bool avaibleToFly = false;
    float verticalForce = 0.0f;
    float xTiltAngle = 0.0f;
    float zTiltAngle = 0.0f;
    float xForce = 0.0f;
    float zForce = 0.0f;
};

}  // namespace Game::Vehicle
