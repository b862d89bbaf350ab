/*
 * Turns the player's input into forces on a bicycle's two wheels and body. Each frame reads the
 * input, lets stamina cut it, and then applies lean, steering, pedalling and brakes, so the later
 * steps all work with the same reduced MotorInput. A crash takes two stages: `crashed` silences
 * the input at once, and the rider is thrown after a delay. Init and DeInit bracket the ride:
 * DeInit restores the body and parks the wheels before the base class drops its references.
 */
#include "game/vehicle/bike/BikeController.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/input/Controls.h"
#include "game/vehicle/bike/BikeAnimatorController.h"
#include "game/vehicle/bike/DrivableBike.h"

using namespace Engine;

namespace Game::Vehicle {

void BikeController::Describe(TypeBuilder<BikeController>& type) {
    type.Inherits<VehicleController>();
    type.Field("EngineTorque", &BikeController::EngineTorque);
    type.Field("SteerAngle", &BikeController::SteerAngle);
    type.Field("Brake", &BikeController::Brake);
    type.State("Speed", &BikeController::Speed);
    type.State("MotorInput", &BikeController::MotorInput);
}
REGISTER_CLASS(BikeController);

void BikeController::Init(Ref<Vehicle::DrivableVehicle> drivableVehicle) {
    // Comes first because CalcMaxSpeed reads the player that the base sets.
    VehicleController::Init(drivableVehicle);
    twoWheels = TwoWheels::TakeOver(*drivableVehicle);
    maxSpeed = CalcMaxSpeed();
    crashed = false;
    Find<BikeAnimatorController>()->Init(drivableVehicle.As<DrivableBike>()->animator());
}

void BikeController::DeInit(Callback callbackAfterDeInit) {
    // Drops a throw that is still waiting, so a rider who gets off after a crash isn't thrown
    // afterwards.
    CancelAllCalls();
    MotorInput = 0.0f;
    MainRigidbody->SetLockedRotation(RotationLock::None);
    MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
    MainRigidbody->ResetInertia();
    // The exchange leaves twoWheels empty, so no wheel of this bicycle is kept after the ride.
    std::exchange(twoWheels, {}).Park(Brake);
    Find<BikeAnimatorController>()->DeInit();
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void BikeController::OnFrame() {
    // Torques added in a pause would pile up until the next step.
    if (!IsInitialized || Time::Delta() == 0.0f) {
        return;
    }
    Speed = DrivableVehicle->Speed();
    ReadInputs();
    SpendStamina();
    Lean();
    twoWheels.Front->SetSteerAngle(steerInput * SteerAngle);
    Pedal();
    twoWheels.ApplyBrakes(MotorInput, reversing, Brake);
}

void BikeController::ReadInputs() {
    constexpr float StandstillSpeed = 0.1f;
    if (Inputs::Controls::GetButtonDown("Jump")) {
        Jump();
    }
    MotorInput = crashed ? 0.0f : Inputs::Controls::GetAxis(ThrottleAxeName);
    steerInput = crashed ? 0.0f : Inputs::Controls::GetAxis(SteerAxeName);
    // Negative input means reverse only once the bicycle has all but stopped. At 20 km/h forwards
    // it stays false, and Pedal then clamps the effort to 0.
    reversing = MotorInput < 0.0f && Speed < StandstillSpeed;
}

void BikeController::SpendStamina() {
    constexpr float StaminaPerSecond = 1.0f;
    constexpr float ExhaustedStamina = 10.0f;
    if (MotorInput <= 0.0f) {
        return;
    }
    // At 10 stamina or less the input itself is zeroed, so Lean, Pedal and the brakes see a rider
    // who isn't pedalling.
    if (player->stats.stamina->Current <= ExhaustedStamina) {
        MotorInput = 0.0f;
    } else {
        player->stats.stamina->SetAmount(-StaminaPerSecond * Time::Delta());
    }
}

bool BikeController::IsResting() const {
    // Reads the axis and not MotorInput, which SpendStamina zeroes when he is exhausted. He has to
    // release the throttle to recover; holding it down doesn't count as rest.
    return Inputs::Controls::GetAxis(ThrottleAxeName) <= 0.0f;
}

void BikeController::Lean() const {
    constexpr float LeastLean = 0.3f;
    constexpr float LeanTorque = 5000.0f;
    const float lean = Inputs::Controls::GetAxis(TwoWheels::LeanAxisName);
    if (std::abs(lean) > LeastLean && MotorInput > 0.0f) {
        MainRigidbody->AddRelativeTorque(Vector3::Right * (lean * LeanTorque));
    }
}

void BikeController::Pedal() const {
    constexpr float ReverseShare = 1.0f / 5.0f;
    // Speed is signed, negative when rolling backwards, so each direction has its own limit.
    // Beyond it the torque is cut but no braking is added here.
    const bool isTooFast = Speed > maxSpeed || Speed < -TwoWheels::MaxReverseSpeed;
    // With the default torque of 1500, full throttle gives 1500 N·m and full reverse -300.
    const float effort = reversing ? MotorInput * ReverseShare : Math::Clamp01(MotorInput);
    twoWheels.Rear->SetMotorTorque(isTooFast ? 0.0f : EngineTorque * effort);
}

void BikeController::Jump() {
    constexpr float StaminaPerJump = 3.0f;
    constexpr float JumpForce = 160000.0f;
    // Off the ground a press does nothing and costs no stamina.
    if (twoWheels.Rear->IsGrounded()) {
        player->stats.stamina->SetAmount(-StaminaPerJump);
        MainRigidbody->AddForce(Vector3::Up * JumpForce);
    }
}

void BikeController::OnAfterFrame() {
    // While a wheel touches the ground the roll is zeroed after each frame, which keeps the
    // bicycle upright. In the air it may roll freely.
    if (IsInitialized && twoWheels.IsAnyGrounded()) {
        Transform& body = MainRigidbody->GetTransform();
        body.SetEulerAngles(body.EulerAngles().WithZ(0.0f));
    }
}

void BikeController::DropFromSpeed(float relativeSpeed) {
    // With a wheel on the ground an impact of 14 is ridden out and one of 14.8 throws him. The
    // sign of the speed doesn't matter.
    if (std::abs(relativeSpeed) >= DropSpeed || !twoWheels.IsAnyGrounded()) {
        DropFrom();
    }
}

void BikeController::DropFrom() {
    crashed = true;
    // The speed is copied now because OnFrame goes on refreshing it during the delay, and the
    // throw should use the speed at the crash.
    CallLater(TwoWheels::DropFromTimeOut, [this, crashSpeed = Speed] { ThrowRider(crashSpeed); });
}

Vector3 BikeController::ThrowStart(const Transform& bike) {
    constexpr float Lift = 2.0f;          ///< metres along its up axis
    constexpr float OffItsSide = 2.0f;    ///< metres more, straight up: over a bicycle on its side he would start in it
    constexpr float UprightLeast = 0.4f;  ///< of its up axis, upwards
    const Vector3 start = bike.Position() + bike.Up() * Lift;
    // Upright, he starts 2 m above the bicycle. Flat on its side, `Up()` points sideways, so the
    // first 2 m give no height and the extra 2 m supply it. The limit of 0.4 is a tilt of about 66
    // degrees.
    return bike.Up().y < UprightLeast ? start + Vector3::Up * OffItsSide : start;
}

void BikeController::ThrowRider(float crashSpeed) {
    constexpr float ForcePopRagdoll = 400.0f;
    if (IsInitialized) {
        ThrowPlayerOff(*DrivableVehicle, crashSpeed, ForcePopRagdoll, ThrowStart(DrivableVehicle->GetTransform()),
                       true);
    }
    // If he was still mounting, he has stayed on.
    crashed = false;
}

}  // namespace Game::Vehicle
