/*
 * Turns the player's input into the ride of a motorcycle. Init takes over the wheels and sets a
 * timer after which the rider follows the skeleton. OnFrame then reads the input, steers, drives
 * and brakes, OnPhysicsStep adds the lean torque, and OnAfterFrame rolls the body into the turn
 * and poses the rider. These stages share the speed and the smoothed inputs, so both are refreshed
 * first in the frame. A crash passes through DropFromSpeed and a short delay to ThrowRider, while
 * DeInit cancels whatever is still waiting.
 */
#include "game/vehicle/bike/MotorcycleController.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Essentials.h"
#include "game/input/Controls.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/bike/MotorcycleSpecific.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/parts/SimpleWheelController.h"

using namespace Engine;

namespace Game::Vehicle {

using Inputs::Controls;

void MotorcycleController::Describe(TypeBuilder<MotorcycleController>& type) {
    type.Inherits<CarController>();
    type.Field("EngineTorque", &MotorcycleController::EngineTorque);
    type.Field("SteerAngle", &MotorcycleController::SteerAngle);
    type.Field("Brake", &MotorcycleController::Brake);
    type.State("steerInput", &MotorcycleController::steerInput);
}
REGISTER_CLASS(MotorcycleController);

void MotorcycleController::Init(Ref<Vehicle::DrivableVehicle> drivableVehicle) {
    CarController::Init(drivableVehicle);
    motorcycleSpecific = VehicleSpecific.As<MotorcycleSpecific>();
    // Kept as the base of every later helm angle, and put back by DeInit.
    helmStartAngles = motorcycleSpecific->Helm->LocalEulerAngles();
    // Until this call the hero keeps the pose of his own animation; OnAfterFrame starts to pose
    // him once it has fired.
    CallLater(motorcycleSpecific->GetOutAnimationTime, &MotorcycleController::SwithDriverModel);

    twoWheels = TwoWheels::TakeOver(*drivableVehicle);
    frontWheelController = twoWheels.Front->Find<SimpleWheelController>();
    rearWheelController = twoWheels.Rear->Find<SimpleWheelController>();
    frontWheelController->WheelPoint = motorcycleSpecific->FrontWheelPoint;
    // SteeringShare and LeanIntoTurn divide by this, so it may not be zero.
    maxSpeed = CalcMaxSpeed();
    steerInput = 0.0f;
}

void MotorcycleController::DeInit(Callback callbackAfterDeInit) {
    // Comes first, as a late SwithDriverModel would mark a rider as seated on a machine that he
    // has left.
    CancelAllCalls();
    isRiderSeated = false;
    MotorInput = 0.0f;
    motorcycleSpecific->Helm->SetLocalEulerAngles(helmStartAngles);
    frontWheelController->WheelPoint = nullptr;
    MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
    MainRigidbody->ResetInertia();
    CarController::DeInit(std::move(callbackAfterDeInit));
    // Follows the car's DeInit, whose StopVehicle sets a weaker parking brake that would otherwise
    // replace this one. The exchange also drops the references to the wheels.
    std::exchange(twoWheels, {}).Park(Brake);
}

void MotorcycleController::OnFrame() {
    // Forces added in a pause would pile up until the next step.
    if (!IsInitialized || Time::Delta() == 0.0f) {
        return;
    }
    speed = CalcSpeedKmh();
    ReadInputs();
    frontWheelController->ResetWheelCollider();
    rearWheelController->ResetWheelCollider();
    Steer();
    Accelerate();
    ShiftGears(MotorInput);
    ProceedEnginePitchSound(MotorInput);
    // Sets isBraking for BrakeEffect on the next line; the pitch above still went by the value of
    // the previous frame.
    ApplyBrakes();
    BrakeEffect();
}

// Falls in a straight line from 1 at a standstill to 0.75 at top speed, so half the top speed
// gives 0.875. Riding backwards counts the same.
float MotorcycleController::SteeringShare() const {
    constexpr float SteerSpeedRate = 0.25f;
    return 1.0f - SteerSpeedRate * std::abs(speed) / maxSpeed;
}

void MotorcycleController::ReadInputs() {
    constexpr float SteerRate = 4.0f;
    constexpr float CentringFactor = 5.0f;
    constexpr float StandstillSpeed = 0.1f * Vehicle::DrivableVehicle::KmhPerMetreASecond;
    // With the throttle at zero, ApplyBrakes lets both wheels drag, so a flooded machine rolls to
    // a stop.
    if (IsFlooded()) {
        MotorInput = 0.0f;
        DisableEngine();
        return;
    }
    MindFire();
    leanInput = Controls::GetAxis(TwoWheels::LeanAxisName);
    MotorInput = Controls::GetAxis(ThrottleAxeName);
    const float steer = Controls::GetAxis(SteerAxeName);
    // Letting go centres five times as fast as steering out. At a standstill a frame of 0.02 s
    // covers 0.08 of the way to a held steer, but 0.4 of the way back.
    const float rate = SteerRate * SteeringShare() * (steer == 0.0f ? CentringFactor : 1.0f);
    steerInput = Math::Lerp(steerInput, steer, rate * Time::Delta());
    // Negative throttle means the brake while the machine still rolls forward, and reverse once it
    // is below 0.1 m/s. Speeds backwards are below that too, so reverse goes on once begun.
    reversing = MotorInput < 0.0f && speed < StandstillSpeed;
}

void MotorcycleController::Steer() const {
    const float angle = SteerAngle * steerInput * SteeringShare();
    twoWheels.Front->SetSteerAngle(angle);
    // Rescales the wheel's angle to the handlebar's own range: with a SteerAngle of 40 and a
    // HelmAngle of 30, a wheel at 20 degrees shows a handlebar at 15.
    const float helmAngle = angle * motorcycleSpecific->HelmAngle / SteerAngle;
    motorcycleSpecific->Helm->SetLocalEulerAngles(helmStartAngles + Vector3::Forward * helmAngle);
}

void MotorcycleController::Accelerate() const {
    constexpr float BoostForce = 1000.0f;
    constexpr float ReverseShare = 0.25f;
    constexpr float LeastGearEffect = 0.1f;
    if (!engineEnabled || speed > maxSpeed || speed < -TwoWheels::MaxReverseSpeed) {
        twoWheels.Rear->SetMotorTorque(0.0f);
    } else if (reversing) {
        twoWheels.Rear->SetMotorTorque(MotorInput * EngineTorque * ReverseShare);
    } else {
        // Negative throttle becomes zero here, so the engine does not push against the brakes.
        const float gas = Math::Clamp01(MotorInput);
        // The floor keeps some pull in a weak gear: at full gas the default torque never drops
        // below 150 N·m.
        twoWheels.Rear->SetMotorTorque(EngineTorque * gas * std::max(gearbox.gearEffect, LeastGearEffect));
        if (twoWheels.IsAnyGrounded()) {
            MainRigidbody->AddRelativeForce(Vector3::Forward * (BoostForce * AccelerationFactor() * gas));
        }
    }
}

void MotorcycleController::ApplyBrakes() {
    isBraking = twoWheels.ApplyBrakes(MotorInput, reversing, Brake);
    if (isBraking && twoWheels.IsAnyGrounded()) {
        // MotorInput is negative whenever isBraking is true, so this force points backwards: full
        // brake with the default value gives 2500 newtons.
        MainRigidbody->AddRelativeForce(Vector3::Forward * (MotorInput * Brake));
    }
}

// Does not call the car's version, which would steer, drive and brake the same wheels a second
// time. That is why the player's stats are ticked here.
void MotorcycleController::OnPhysicsStep() {
    constexpr float LeastLean = 0.5f;
    constexpr float GroundLeanTorque = 2000.0f;
    constexpr float AirLeanTorque = 5000.0f;
    if (!IsInitialized) {
        return;
    }
    TickPlayerStats();
    // A slight touch of the lean axis does nothing. In the air the torque is larger, as it is
    // there to turn the whole machine over.
    if (std::abs(leanInput) > LeastLean) {
        const float torque = twoWheels.IsAnyGrounded() ? GroundLeanTorque : AirLeanTorque;
        MainRigidbody->AddRelativeTorque(Vector3::Right * (leanInput * torque));
    }
}

void MotorcycleController::OnAfterFrame() {
    if (!IsInitialized) {
        return;
    }
    LeanIntoTurn();
    if (isRiderSeated) {
        PoseRider();
    }
}

void MotorcycleController::LeanIntoTurn() const {
    constexpr float LeanRate = 4.0f;
    Transform& body = MainRigidbody->GetTransform();
    // Past 90 degrees of roll or pitch the machine is left alone, as is one in the air; otherwise
    // this would pull it upright again.
    if (!twoWheels.IsAnyGrounded() || body.Up().y <= 0.0f) {
        return;
    }
    // Past speedToNextGear the lean is full at once. Below it, 45 of 180 km/h at full right steer
    // gives a quarter of MaxLeanAngle, 8.75 of 35 degrees, with a negative sign.
    const float share = speed > gearbox.speedToNextGear ? 1.0f : speed / maxSpeed;
    const float lean = -motorcycleSpecific->MaxLeanAngle * steerInput * share;
    const Vector3 angles = body.EulerAngles();
    body.SetEulerAngles(angles.WithZ(Math::LerpAngle(angles.z, lean, LeanRate * Time::Delta())));
}

/// The hands controller poses the saddle's skeleton, and the hero takes after it.
void MotorcycleController::PoseRider() const {
    Character::PlayerInteractionsManager& interactions = *Character::PlayerInteractionsManager::Instance();
    interactions.TweakingSkeleton(interactions.CharacterHips(), interactions.DriverHips(), 1.0f);
}

void MotorcycleController::DropFromSpeed(float relativeSpeed) {
    // The impact is in m/s, unlike the speed field, which is in km/h.
    if (IsInitialized && (std::abs(relativeSpeed) >= DropSpeed || !twoWheels.IsAnyGrounded())) {
        DropFrom();
    }
}

void MotorcycleController::DropFrom() {
    if (IsInitialized && Character::PlayerInteractionsManager::Instance()->IsPossibleGetOut()) {
        // The speed is captured now, since the crash may have changed it by the time the delay is
        // over.
        CallLater(TwoWheels::DropFromTimeOut, [this, crashSpeed = speed] { ThrowRider(crashSpeed); });
    }
}

void MotorcycleController::ThrowRider(float crashSpeed) {
    constexpr float ForcePopRagdoll = 4000.0f;
    constexpr float Lift = 0.6f;  ///< metres over the machine, for his legs to clear the saddle
    // Asked again, because the ride may have ended during the delay.
    if (IsInitialized) {
        const Vector3 overTheSeat = DrivableVehicle->GetTransform().Position() + Vector3::Up * Lift;
        ThrowPlayerOff(*DrivableVehicle, crashSpeed, ForcePopRagdoll, overTheSeat, false);
    }
}

}  // namespace Game::Vehicle
