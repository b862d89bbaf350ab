/*
 * Drives a car from the player's input, mostly by forces on its body and torques on its wheels.
 * Init collects the wheels, the model and the sounds. In each physics step the speed is measured
 * first, then braking, gear and engine pitch are worked out from it, and the drive is applied
 * last. Sound, taillights and drive share speed, isBraking and the gearbox, so this order matters.
 * DeInit brakes the car, empties the wheel lists and, for a car with moving doors, finishes only
 * after the door's animation.
 */
#include "game/vehicle/car/CarController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/FrictionMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/HitEffects.h"
#include "game/character/player/Player.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/input/Controls.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/car/CarSpecific.h"
#include "game/vehicle/damage/VehicleStatus.h"
#include "game/vehicle/parts/SteeringWheels.h"
#include "game/vehicle/parts/VehicleSound.h"

using namespace Engine;

namespace Game::Vehicle {
namespace {

constexpr float SteerMaxAngle = 30.0f;  ///< degrees
constexpr float ParkingBrake = 100.0f;  ///< N·m
constexpr float LockingBrake = 800000.0f;
constexpr float StartPitch = 0.7f;

// These four are multiplied by the length of the step.
constexpr float PullForce = 800000.0f;
constexpr float EngineTorque = 30000.0f;
constexpr float RotateForce = 1000.0f;
constexpr float StabilizationForce = 3000000.0f;

}  // namespace

void CarController::Describe(TypeBuilder<CarController>& type) {
    type.Inherits<VehicleController>();
    type.Field("ScratchParticles", &CarController::ScratchParticles);
    type.Field("standartFrictionMaterial", &CarController::standartFrictionMaterial);
    type.State("speed", &CarController::speed);
    type.State("isBraking", &CarController::isBraking);
    type.Property("currGear", [](const CarController& self) { return self.gearbox.currGear; });
}
REGISTER_CLASS(CarController);

void CarController::Init(Ref<Vehicle::DrivableVehicle> drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    wheels = MainRigidbody->FindAllInChildren<WheelCollider>();
    if (const Ref<SteeringWheels> steering = MainRigidbody->FindInChildren<SteeringWheels>()) {
        steerWheels = steering->Wheels;
    }
    // Releases the parking brake that StopVehicle leaves on the wheels when a ride ends.
    BrakeAllWheels(0.0f);
    carSpecific = VehicleSpecific.As<CarSpecific>();
    TakeSounds();
    gearbox.FitTo(CalcMaxSpeed());
}

/// The model's own clips win over those of the vehicle's sound set.
void CarController::TakeSounds() {
    const Ref<VehicleSound> sounds = DrivableVehicle->SoundsPrefab;
    // Without a sound set the list is empty, and ProceedEngineSound then plays nothing.
    engineSounds = sounds ? sounds->EngineSounds : List<Ref<SoundClip>>();
    gearShiftSound = sounds ? sounds->GearShiftSound : nullptr;
    if (!carSpecific) {
        return;
    }
    if (!carSpecific->EngineSounds.empty()) {
        engineSounds = carSpecific->EngineSounds;
    }
    if (carSpecific->GearShiftSound) {
        gearShiftSound = carSpecific->GearShiftSound;
    }
    if (carSpecific->BrakeSound && BrakeAudioSource) {
        BrakeAudioSource->Clip = carSpecific->BrakeSound;
        BrakeAudioSource->Loop = true;
    }
    if (EngineAudioSource) {
        EngineAudioSource->Pitch = StartPitch;
    }
}

// Decides both whether Animate swings the door and whether DeInit waits for it, so the two stay in
// step.
bool CarController::MovesDoors() const {
    return carSpecific && carSpecific->CarAnimator && DrivableVehicle->AnimateGetInOut;
}

void CarController::Animate(Ref<Vehicle::DrivableVehicle> drivableVehicle) {
    if (MovesDoors()) {
        carSpecific->SwingDoor(VehicleDoor::LeftDoor, true, static_cast<bool>(drivableVehicle->DummyDriver));
    }
}

void CarController::DeInit(Callback callbackAfterDeInit) {
    // Needs the wheel list, so it runs before the lists are cleared below.
    StopVehicle(false);
    // Cleared before BrakeEffect, which then stops the skid sound and puts out the taillights.
    isBraking = false;
    BrakeEffect();
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
    }
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->SetMotorTorque(0.0f);
    }
    // Set at once and not after the door has closed, so that no frame or step drives the car
    // during the animation.
    IsInitialized = false;
    wheels.clear();
    steerWheels.clear();
    // Back to the default, so that an engine switched off in this ride does not stay off in the
    // next.
    engineEnabled = true;
    if (MovesDoors()) {
        carSpecific->SwingDoor(VehicleDoor::LeftDoor, false);
        // The callback waits until the door has had its time; a vehicle without moving doors goes
        // on to the base class directly.
        DeInitAfter(carSpecific->GetOutAnimationTime, std::move(callbackAfterDeInit));
    } else {
        VehicleController::DeInit(std::move(callbackAfterDeInit));
    }
}

void CarController::OnFrame() {
    if (IsInitialized) {
        TurnSteerWheels();
    }
}

void CarController::TurnSteerWheels() const {
    for (const Ref<WheelCollider>& wheel : steerWheels) {
        wheel->SetSteerAngle(Inputs::Controls::GetAxis(SteerAxeName) * SteerMaxAngle);
    }
}

void CarController::OnPhysicsStep() {
    VehicleController::OnPhysicsStep();
    if (!IsInitialized) {
        return;
    }
    speed = CalcSpeedKmh();
    // The wheels follow the steer in each step too: on a slow phone a key let go inside a frame must not leave them
    // turned for the rest of it.
    TurnSteerWheels();
    const float throttle = Inputs::Controls::GetAxis(ThrottleAxeName);
    const float steer = Inputs::Controls::GetAxis(SteerAxeName);
    // Braking means throttle against the motion. Truncation makes anything slower than 1 km/h
    // count as standing: full reverse at 0.8 km/h drives off at once, while at 5 km/h it brakes.
    isBraking = throttle * std::trunc(speed) < 0.0f;
    BrakeEffect();

    const float gas = engineEnabled ? throttle : 0.0f;
    ShiftGears(gas);
    ProceedEnginePitchSound(gas);
    ApplyDrive(gas);
    // The sign turns the torque round in reverse, so that the car's tail swings the way its wheels
    // point.
    MainRigidbody->AddRelativeTorque(Vector3::Up * (Math::Sign(speed) * steer * RotateForce * Time::Delta()));
    DrivableVehicle->ApplyStabilization(Time::PhysicsStep * StabilizationForce);
}

void CarController::ApplyDrive(float gas) const {
    // Over the limit the engine gives nothing more, but throttle against the motion still passes,
    // so a car that is too fast can be slowed. Each direction has its own limit.
    const bool mayDrive = std::abs(speed) < CalcMaxSpeed(speed < 0.0f) || gas * speed < 0.0f;
    const float drive = mayDrive ? gas * Time::Delta() : 0.0f;
    // The pull on the body needs every wheel on the ground, so a car in the air or on its side
    // gets torque on its wheels alone.
    if (AreAllWheelsGrounded()) {
        const float pull = drive * PullForce * gearbox.gearEffect * AccelerationFactor();
        MainRigidbody->AddRelativeForce(Vector3::Forward * pull);
    }
    for (const Ref<WheelCollider>& wheel : wheels) {
        // The torque is shared out: full gas in a step of 0.02 s gives 600, or 150 for each of
        // four wheels. An empty list never reaches the division.
        wheel->SetMotorTorque(isBraking ? 0.0f : drive * EngineTorque / static_cast<float>(wheels.Count()));
        wheel->SetBrakeTorque(isBraking ? LockingBrake : 0.0f);
    }
}

float CarController::CalcSpeedKmh() const {
    return DrivableVehicle->Speed();
}

float CarController::AccelerationFactor() const {
    return DrivableVehicle->Acceleration * player->stats.GetPlayerStat(Character::StatsList::CarAcceleration);
}

void CarController::ShiftGears(float gas) {
    gearbox.Shift(speed, gas, Time::Delta());
}

// Lets the pitch glide after braking or coasting, and follow the speed directly once it has caught
// up. reducePitch remembers between calls that a glide is due.
void CarController::ProceedEnginePitchSound(float gas) {
    constexpr float LeastGas = 0.1f;
    constexpr float GlideRate = 5.0f;
    constexpr float PitchTolerance = 0.01f;
    if (!EngineAudioSource) {
        return;
    }
    // Trails the real speed with a time constant of about a second, so a jolt does not make the
    // engine howl.
    averageSpeed = Math::Lerp(averageSpeed, speed, Time::Delta());
    const EnginePitch range = PitchOfEngine(gearbox, averageSpeed, carSpecific ? carSpecific->PitchOffset : 0.0f);
    const bool isOnGas = std::abs(gas) >= LeastGas;
    if (isOnGas) {
        ProceedEngineSound(gearbox.currGear);
    } else {
        reducePitch = true;
    }

    // A reference, so each branch below changes the sound source itself.
    float& pitch = EngineAudioSource->Pitch;
    if (isBraking) {
        reducePitch = true;
        pitch = Math::Lerp(pitch, range.Low, GlideRate * Time::Delta());
    } else if (isOnGas && reducePitch) {
        pitch = Math::Clamp(Math::Lerp(pitch, range.Target, GlideRate * Time::Delta()), range.Low, range.High);
        // The glide is over once the pitch is within 0.01 of its target; from then on the grounded
        // branch sets it directly.
        reducePitch = std::abs(pitch - range.Target) > PitchTolerance;
    } else if (AreAllWheelsGrounded()) {
        pitch = Math::Clamp(range.Target, range.Low, range.High);
    } else {
        // With a wheel off the ground there is no load to go by, so the pitch drifts towards half
        // the upper bound.
        pitch = Math::Lerp(pitch, range.High / 2.0f, range.High * Time::Delta());
    }
}

void CarController::ProceedEngineSound(int gear) const {
    if (engineSounds.empty()) {
        return;
    }
    // Gears beyond the clips use the last one: with three clips, gear 5 plays the third. A gear
    // below zero uses the first.
    const Ref<SoundClip> clip = engineSounds[Math::Clamp(gear, 0, engineSounds.Count() - 1)];
    // The shift is heard when the clip changes, so two gears that share a clip change without a
    // sound.
    if (clip != EngineAudioSource->Clip) {
        PointSoundManager::Instance()->PlaySoundAtPoint(GetTransform().Position(), gearShiftSound, 1.0f);
        EngineAudioSource->Stop();
        EngineAudioSource->Clip = clip;
    }
    if (!EngineAudioSource->IsPlaying()) {
        EngineAudioSource->Play();
    }
}

void CarController::BrakeEffect() const {
    if (!carSpecific) {
        return;
    }
    if (BrakeAudioSource) {
        if (!isBraking || !AreAllWheelsGrounded()) {
            // The skid starts only above speedToNextGear, but once it plays it goes on at lower
            // speeds until the brake is released or a wheel leaves the ground.
            BrakeAudioSource->Stop();
        } else if (!BrakeAudioSource->IsPlaying() && std::abs(speed) > gearbox.speedToNextGear) {
            BrakeAudioSource->Play();
        }
    }
    carSpecific->ShowTaillights(isBraking);
}

void CarController::Particles(const Contact& collision) {
    constexpr float MinScratchVelocity = 3.0f;
    constexpr float LeastGrazing = 0.7f;  ///< the cosine between the motion and the surface
    constexpr float ScratchSeconds = 1.0f;
    const Vector3 velocity = collision.RelativeVelocity;
    const Vector3 sliding = Vector3::ProjectOnPlane(velocity, collision.Normal()).Normalized();
    // The first product is the speed along the surface, the second how flat the touch is. A speed
    // of 10 at 60 degrees to the surface has 5 along it, which is enough, but a cosine of 0.5,
    // which is too steep for sparks.
    if (!ScratchParticles || Vector3::Dot(sliding, velocity) <= MinScratchVelocity ||
        Vector3::Dot(sliding, velocity.Normalized()) <= LeastGrazing) {
        return;
    }
    PoolManager& pools = *PoolManager::Instance();
    const Quaternion rotation = Quaternion::LookRotation(sliding + velocity);
    pools.ReturnToPoolWithDelay(pools.GetFromPool(ScratchParticles, collision.Point(), rotation), ScratchSeconds);
}

void CarController::OnHit(Vector3 point) const {
    PointSoundManager::Instance()->PlaySoundAtPoint(point, "Hit");
    Character::SparksHitEffect::Instance()->Emit(point);
}

// With inMoment the body's velocity is removed at once; otherwise the brakes and the friction
// material let it slide to a halt.
void CarController::StopVehicle(bool inMoment) {
    if (inMoment) {
        MainRigidbody->SetVelocity(Vector3::Zero);
    }
    BrakeAllWheels(ParkingBrake);
    DrivableVehicle->GetVehicleStatus()->MainCollider->SetMaterial(standartFrictionMaterial);
}

void CarController::Drowning() {
    VehicleController::Drowning();
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
    }
    BrakeAllWheels(ParkingBrake);
}

// Does nothing once DeInit has emptied the list, so brakes have to be set before that.
void CarController::BrakeAllWheels(float torque) const {
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->SetBrakeTorque(torque);
    }
}

// One wheel on the ground is enough. With no wheels listed the answer is no.
bool CarController::EnabledToExit() const {
    return std::ranges::any_of(wheels, [](const Ref<WheelCollider>& wheel) { return wheel->IsGrounded(); });
}

// With no wheels listed the answer is yes, the opposite of EnabledToExit.
bool CarController::AreAllWheelsGrounded() const {
    return std::ranges::all_of(wheels, [](const Ref<WheelCollider>& wheel) { return wheel->IsGrounded(); });
}

}  // namespace Game::Vehicle
