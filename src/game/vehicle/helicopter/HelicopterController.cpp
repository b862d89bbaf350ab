/*
 * Flies the helicopter in physics steps, from boarding to the pilot's exit. Init holds the
 * controls back until FinishBoarding sets IsInitialized. Each step then spins the rotor, looks for
 * ground and chooses between gravity and powered flight. Input builds up stored forces and tilts,
 * which are applied to the rigid body. DeInit and LosePower both clear IsInitialized, which ends
 * that path. The rotor speed itself lives in DrivableHelicopter, so it outlasts this controller.
 */
#include "game/vehicle/helicopter/HelicopterController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/SoundClip.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/input/Controls.h"
#include "game/vehicle/helicopter/DrivableHelicopter.h"
#include "game/vehicle/helicopter/HelicopterSpecific.h"

using namespace Engine;

namespace Game::Vehicle {
namespace {

/// One step of a value that builds up while a control is held, and ebbs away when it is not.
float BuildUp(float value, float input, float gain, float limit) {
    // The gain is added per step, not per second: at 0.5 and full input a limit of 12 is reached
    // in 24 steps. Released, a value loses the step's length as a fraction, so 10 becomes 9.8
    // after 0.02 s.
    if (input == 0.0f) {
        return Math::Lerp(value, 0.0f, Time::Delta());
    }
    return Math::Clamp(value + input * gain, -limit, limit);
}

}  // namespace

void HelicopterController::Describe(TypeBuilder<HelicopterController>& type) {
    using Self = HelicopterController;
    type.Inherits<VehicleController>();
    type.Field("GroundLayerMask", &Self::GroundLayerMask);
    type.Field("TiltAngleSpeed", &Self::TiltAngleSpeed);
    type.Field("MaxTiltAngle", &Self::MaxTiltAngle);
    type.Field("VerticalMovementVelocity", &Self::VerticalMovementVelocity);
    type.Field("MaxVerticalVelocity", &Self::MaxVerticalVelocity);
    type.Field("VerticalMovementBrakeForce", &Self::VerticalMovementBrakeForce);
    type.Field("SideMovementForce", &Self::SideMovementForce);
    type.Field("MaximumSideForce", &Self::MaximumSideForce);
    type.Field("TorqueForce", &Self::TorqueForce);
    type.Field("MaxBladesRotateSpeed", &Self::MaxBladesRotateSpeed);
    type.Field("AvaibleToFlyBladesRotateSpeed", &Self::AvaibleToFlyBladesRotateSpeed);
    type.Field("RigidbodyAngularDrag", &Self::RigidbodyAngularDrag);
    type.Field("OpenCabineSound", &Self::OpenCabineSound);
    type.State("isGrounded", &Self::isGrounded);
    type.State("avaibleToFly", &Self::avaibleToFly);
}
REGISTER_CLASS(HelicopterController);

void HelicopterController::Init(Ref<Vehicle::DrivableVehicle> drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    IsInitialized = false;
    isGrounded = true;
    currentHelicopter = drivableVehicle.As<DrivableHelicopter>();
    OpenCabine(true);
    CallLater(EnterInAnimationLength, &HelicopterController::FinishBoarding);
}

void HelicopterController::FinishBoarding() {
    IsInitialized = true;
    MainRigidbody->SetAngularDrag(RigidbodyAngularDrag);
    // The qualified call gets past this class's empty override, so the camera moves to the
    // helicopter only now.
    VehicleController::SetCameraFollowTarget(DrivableVehicle);
}

void HelicopterController::OpenCabine(bool isGettingIn) const {
    const Ref<HelicopterSpecific> model = VehicleSpecific.As<HelicopterSpecific>();
    // Without an animated entry the door's sound is left out too.
    if (!model || !model->CabinAnimator || !DrivableVehicle->AnimateGetInOut) {
        return;
    }
    model->CabinAnimator->SetBool(HelicopterSpecific::EnterAnimatorBool, isGettingIn);
    model->CabinAnimator->SetTrigger(HelicopterSpecific::OpenCabineTrigger);
    PointSoundManager::Instance()->PlayCustomClipAtPoint(GetTransform().Position(), OpenCabineSound);
}

void HelicopterController::DeInit(Callback callbackAfterDeInit) {
    // A pilot who leaves during boarding would otherwise have the controls switched on after his
    // exit.
    CancelCall(&HelicopterController::FinishBoarding);
    if (isGrounded) {
        LetFall();
        const float rotorSpeed = currentHelicopter->CurrentBladesRotateSpeed();
        // Capped at the take-off speed, so a landed rotor at 20 starts its run-down from 10.
        currentHelicopter->SetCurrentBladesRotateSpeed(std::min(rotorSpeed, AvaibleToFlyBladesRotateSpeed));
    } else {
        // In the air the fall waits for the jump: with the defaults the tilt comes at 2.7 s,
        // before the 3 s given to DeInitAfter.
        CallLater(DrivableHelicopter::JumpOutFromHelicopterAnimationLenght, &HelicopterController::EvacuationTilt);
    }
    IsInitialized = false;
    verticalForce = 0.0f;
    LevelOut();
    OpenCabine(false);
    DeInitAfter(VehicleSpecific.As<HelicopterSpecific>()->GetOutAnimationTime, std::move(callbackAfterDeInit));
}

void HelicopterController::LetFall() const {
    constexpr float UsualAngularDrag = 0.05f;
    MainRigidbody->SetUsesGravity(true);
    MainRigidbody->SetAngularDrag(UsualAngularDrag);
}

/// Tips the abandoned helicopter away from its falling pilot.
void HelicopterController::EvacuationTilt() {
    constexpr float EvacuationForce = 2.0f;
    LetFall();
    // Neither push depends on the mass. The first adds 2 m/s to its right at once, and the torque
    // about Back dips that same side.
    MainRigidbody->AddRelativeForce(Vector3::Right * EvacuationForce, ForceMode::VelocityChange);
    MainRigidbody->AddRelativeTorque(Vector3::Back * EvacuationForce, ForceMode::Acceleration);
}

void HelicopterController::OnPhysicsStep() {
    // Stands before the IsInitialized test because Drowning clears that flag. Behind it, the loss
    // of power would go on for one step only.
    if (player && DrivableVehicle->WaterSensor->InWater()) {
        Drowning();
    }
    if (!IsInitialized) {
        return;
    }
    VehicleController::OnPhysicsStep();
    SpinRotorUp();
    CheckGround();
    // Gravity and powered lift trade places at the take-off speed. Below it no control is read.
    MainRigidbody->SetUsesGravity(!avaibleToFly);
    if (!avaibleToFly) {
        return;
    }
    VerticalControl(Inputs::Controls::GetAxis(VerticalMovementAxisName));
    if (isGrounded) {
        LevelOut();
    } else {
        TiltControl(Inputs::Controls::GetAxis(ThrottleAxeName), Inputs::Controls::GetAxis(SteerAxeName));
        TurnToView();
    }
}

void HelicopterController::SpinRotorUp() {
    // With the defaults a still rotor needs 10 s to lift off and 20 s to reach full speed.
    const float speed = std::min(currentHelicopter->CurrentBladesRotateSpeed() + Time::Delta(), MaxBladesRotateSpeed);
    currentHelicopter->SetCurrentBladesRotateSpeed(speed);
    avaibleToFly = speed >= AvaibleToFlyBladesRotateSpeed;
}

void HelicopterController::CheckGround() {
    constexpr float RayLift = 0.2f;
    constexpr float GroundCheckRayDistance = 1.0f;
    const Transform& body = MainRigidbody->GetTransform();
    // The ray starts 0.2 above the pivot and is 1 long, so it finds ground down to 0.8 beneath it.
    // It follows the body's own down, not the world's.
    const Ray down{body.Position() + body.Up() * RayLift, -body.Up()};
    isGrounded = Physics::Raycast(down, GroundCheckRayDistance, {GroundLayerMask, Triggers::Ignore}).has_value();
}

void HelicopterController::VerticalControl(float input) {
    constexpr float SlightForce = 0.5f;
    // Opposite input brakes first: at 12, a 0.02 s step takes away 16% and leaves 10.08. Lerp
    // alone would never cross zero, so from 0.5 down BuildUp takes over and carries the force to
    // the other side.
    if (input * verticalForce < 0.0f && std::abs(verticalForce) > SlightForce) {
        verticalForce = Math::Lerp(verticalForce, 0.0f, Time::Delta() * VerticalMovementBrakeForce);
    } else {
        verticalForce = BuildUp(verticalForce, input, VerticalMovementVelocity, MaxVerticalVelocity);
    }
    // At the ceiling the input is overruled and the full force points down, until the body is
    // below it again.
    if (MainRigidbody->GetTransform().Position().y >= MaximumHelicopterY) {
        verticalForce = -MaxVerticalVelocity;
    }
    MainRigidbody->AddRelativeForce(Vector3::Up * verticalForce, ForceMode::Acceleration);
}

void HelicopterController::TiltControl(float forward, float sideways) {
    xTiltAngle = BuildUp(xTiltAngle, forward, TiltAngleSpeed, MaxTiltAngle);
    // A positive roll lifts the right side, and it banks towards where it goes.
    zTiltAngle = BuildUp(zTiltAngle, -sideways, TiltAngleSpeed, MaxTiltAngle);
    zForce = BuildUp(zForce, forward, SideMovementForce, MaximumSideForce);
    xForce = BuildUp(xForce, sideways, SideMovementForce, MaximumSideForce);

    Transform& body = MainRigidbody->GetTransform();
    // Pitch and roll are overwritten, while the yaw is kept because the torque in TurnToView
    // governs it.
    body.SetEulerAngles({xTiltAngle, body.EulerAngles().y, zTiltAngle});
    // The height part is dropped after the turn into world space, so sliding in a tilted pose
    // neither lifts nor sinks it.
    MainRigidbody->AddForce(body.TransformDirection({xForce, 0.0f, zForce}).WithY(0.0f), ForceMode::Acceleration);
}

void HelicopterController::TurnToView() const {
    constexpr float LookAhead = 100.0f;
    const Transform& camera = Cameras::CameraManager::Instance()->ViewCamera->GetTransform();
    const Vector3 ahead = camera.Position() + camera.Forward() * LookAhead;
    // The sideways part of a unit vector, so from -1 to 1 and zero when the view is dead ahead.
    // For a level body and a point 30 degrees to the right it is 0.5, half the torque.
    const float side = MainRigidbody->GetTransform().InverseTransformPoint(ahead).Normalized().x;
    MainRigidbody->AddRelativeTorque(Vector3::Up * (side * TorqueForce));
}

// Clears the stored values only and leaves the body's rotation alone. The next TiltControl starts
// from zero.
void HelicopterController::LevelOut() {
    xForce = 0.0f;
    zForce = 0.0f;
    xTiltAngle = 0.0f;
    zTiltAngle = 0.0f;
}

void HelicopterController::Drowning() {
    VehicleController::Drowning();
    LosePower();
}

// One call is one step of failing, and Drowning repeats it while the hero is in the water. A rotor
// above the take-off speed drops to it at once, then loses one unit a second.
void HelicopterController::LosePower() {
    IsInitialized = false;
    const float slower = currentHelicopter->CurrentBladesRotateSpeed() - Time::Delta();
    currentHelicopter->SetCurrentBladesRotateSpeed(Math::Clamp(slower, 0.0f, AvaibleToFlyBladesRotateSpeed));
    MainRigidbody->SetUsesGravity(true);
    // Zero input lets tilt, slide and climb ebb away instead of ending with a jolt.
    TiltControl(0.0f, 0.0f);
    VerticalControl(0.0f);
}

}  // namespace Game::Vehicle
