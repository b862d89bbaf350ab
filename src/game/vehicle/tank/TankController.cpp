/*
 * Turns the player's throttle and steering into motor torque, brake torque and a turning push for
 * a tank's two tracks. Init binds the tank, gathers its wheels and starts the engine; each physics
 * step then drives, brakes, reads the controls and measures the motion, in that order. The inputs,
 * the speed and the reversing flag are shared by these steps, so the forces of one step rest on
 * what the step before it stored. The frame method only moves the visible tracks and silences the
 * engine when sound is muted.
 */
#include "game/vehicle/tank/TankController.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Essentials.h"
#include "game/core/sound/SoundManager.h"
#include "game/input/Controls.h"
#include "game/vehicle/parts/Attachment.h"
#include "game/vehicle/tank/DrivableTank.h"

using namespace Engine;

namespace Game::Vehicle {
namespace {

// ApplyBrakes and ReadInputs share this limit so that braking and reversing exclude each other:
// above 50 rpm throttle back brakes, below it the tank reverses.
constexpr float RollingForwardRpm = 50.0f;  ///< above this, throttle back is a brake

}  // namespace

void TankController::Describe(TypeBuilder<TankController>& type) {
    type.Inherits<VehicleController>();
    type.Field("EngineTorqueCurve", &TankController::EngineTorqueCurve);
    type.Field("EngineTorque", &TankController::EngineTorque);
    type.Field("BrakeTorque", &TankController::BrakeTorque);
    type.Field("SteerTorque", &TankController::SteerTorque);
    type.Field("CoastingDrag", &TankController::CoastingDrag);
    type.Field("MinEngineRPM", &TankController::MinEngineRPM);
    type.Field("MaxEngineRPM", &TankController::MaxEngineRPM);
    type.Field("TrackOffset", &TankController::TrackOffset);
    type.Field("TrackScrollSpeedMultipler", &TankController::TrackScrollSpeedMultipler);
    type.Field("EngineRunningAudioSource", &TankController::EngineRunningAudioSource);
    type.Field("EngineRunningAudioClip", &TankController::EngineRunningAudioClip);
    type.Field("WheelSlipPrefab", &TankController::WheelSlipPrefab);
    type.Field("NormalExhaustGas", &TankController::NormalExhaustGas);
    type.Field("HeavyExhaustGas", &TankController::HeavyExhaustGas);
    type.State("speed", &TankController::speed);
    type.State("reversing", &TankController::reversing);
}
REGISTER_CLASS(TankController);

void TankController::Init(Ref<Vehicle::DrivableVehicle> drivableVehicle) {
    constexpr float MaxAngularVelocity = 5.0f;
    VehicleController::Init(drivableVehicle);
    tank = drivableVehicle.As<DrivableTank>();
    // The left track goes in first, so the front of the joint list is the left front wheel, the
    // one that ReadInputs also consults for reversing.
    allWheelColliders = tank->LeftTrack.WheelColliders;
    allWheelColliders.Append(tank->RightTrack.WheelColliders);
    MaxSpeed = CalcMaxSpeed();
    MainRigidbody->SetMaxAngularSpeed(MaxAngularVelocity);
    motorInput = 0.0f;
    steerInput = 0.0f;
    lastVelocity = 0.0f;
    StartEngine();
}

// The motors are cut before the brakes go on. With the default torque each wheel is held by 250 *
// 10 = 2500 N·m, so the abandoned tank stays put. Clearing the tank makes EnableEngine do nothing
// until the next Init.
void TankController::DeInit(Callback callbackAfterDeInit) {
    constexpr float DeInitBrakeMultipler = 10.0f;
    StopEngine();
    BrakeAllWheels(BrakeTorque * DeInitBrakeMultipler);
    MainRigidbody->SetDrag(0.0f);
    tank = nullptr;
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

// Needs the tank and the wheel list from Init. Each effect is attached only if both its template
// and its point exist, and is remembered so that StopEngine can return it.
void TankController::StartEngine() {
    engineEnabled = true;
    EngineRunningAudioSource->Clip = EngineRunningAudioClip;
    EngineRunningAudioSource->Loop = true;
    EngineRunningAudioSource->Play();

    const auto attach = [this](Ref<SceneObject> effect, Ref<Transform> point) {
        if (effect && point) {
            effects.push_back(AttachFromPool(effect, *point));
        }
    };
    attach(HeavyExhaustGas, tank->ExhaustGasPoint);
    attach(NormalExhaustGas, tank->ExhaustGasPoint);
    for (const Ref<WheelCollider>& wheel : allWheelColliders) {
        attach(WheelSlipPrefab, wheel->GetTransform());
    }
}

void TankController::StopEngine() {
    engineEnabled = false;
    EngineRunningAudioSource->Stop();
    for (Ref<SceneObject>& effect : effects) {
        DetachToPool(effect);
    }
    effects.clear();
    // With the engine off the physics step returns before DriveTrack, so torque left on the wheels
    // here would go on pushing.
    for (const Ref<WheelCollider>& wheel : allWheelColliders) {
        wheel->SetMotorTorque(0.0f);
    }
}

void TankController::EnableEngine() {
    // A running engine must not start again, or every effect would be attached twice.
    if (!engineEnabled && tank) {
        StartEngine();
    }
}

void TankController::DisableEngine() {
    VehicleController::DisableEngine();
    StopEngine();
}

void TankController::Drowning() {
    VehicleController::Drowning();
    BrakeAllWheels(BrakeTorque);
}

void TankController::OnPhysicsStep() {
    VehicleController::OnPhysicsStep();
    if (!IsInitialized || !engineEnabled) {
        return;
    }
    // The sides have opposite signs, so that steering adds to one track what it takes from the
    // other.
    DriveTrack(tank->LeftTrack, 1.0f);
    DriveTrack(tank->RightTrack, -1.0f);
    AssistYaw();
    ApplyBrakes();
    ReadInputs();
    MeasureMotion();
    PlayRunningSound();
}

// Forwards, throttle and steering are summed and clamped. Full steering without throttle gives 1
// on the left and -1 on the right, which turns the tank on the spot; full throttle with half
// steering gives 1 and 0.5. Wheels that are in the air or spin at 1000 rpm or more get nothing.
void TankController::DriveTrack(const TankTrack& track, float side) const {
    constexpr float MaxReverseSpeed = 30.0f;
    constexpr float MaxWheelRpm = 1000.0f;
    const float effort = Math::Clamp(Math::Clamp01(motorInput) + side * steerInput, -1.0f, 1.0f);
    for (const Ref<WheelCollider>& wheel : track.WheelColliders) {
        float share = 0.0f;
        if (reversing) {
            // In reverse both tracks pull alike and turning is left to AssistYaw. Throttle at -0.5
            // gives -125 N·m with the default torque, until the speed reaches 30, which is 10 m/s.
            share = speed < MaxReverseSpeed ? motorInput : 0.0f;
        } else if (wheel->IsGrounded() && std::abs(wheel->Rpm()) < MaxWheelRpm) {
            share = effort * EngineTorqueCurve.Evaluate(speed);
        }
        wheel->SetMotorTorque(speed > MaxSpeed ? 0.0f : share * EngineTorque);
    }
}

// The push needs a third wheel on both tracks and at least one of those two on the ground, so a
// tank in the air cannot be spun. It stops once the hull turns at 1 radian a second. As an
// acceleration it does not depend on the tank's mass.
void TankController::AssistYaw() const {
    constexpr int MiddleWheel = 2;
    constexpr float MaxAssistedYawRate = 1.0f;
    const List<Ref<WheelCollider>>& left = tank->LeftTrack.WheelColliders;
    const List<Ref<WheelCollider>>& right = tank->RightTrack.WheelColliders;
    if (!left.HasIndex(MiddleWheel) || !right.HasIndex(MiddleWheel) ||
        !(left[MiddleWheel]->IsGrounded() || right[MiddleWheel]->IsGrounded())) {
        return;
    }
    if (std::abs(MainRigidbody->AngularVelocity().y) < MaxAssistedYawRate) {
        // ReadInputs may have flipped the steering already, and then the two signs cancel. With
        // full steering and the default torque, a tank just starting to reverse gets -3, and one
        // whose front wheels both roll back faster than 10 rpm gets 3.
        const float yaw = steerInput * SteerTorque * (reversing ? -1.0f : 1.0f);
        MainRigidbody->AddRelativeTorque(Vector3::Up * yaw, ForceMode::Acceleration);
    }
}

// Without throttle, a speed below 25 and nearly no steering bring a gentle brake of 250 / 5 = 50
// N·m. Throttle at -0.6 while the wheels still roll forwards gives 150 N·m. In all other cases the
// share is zero, which also releases the brake of an earlier step.
void TankController::ApplyBrakes() const {
    constexpr float LeastInput = 0.1f;
    constexpr float SmoothBrakeSpeed = 25.0f;
    constexpr float SmoothBrakeShare = 1.0f / 5.0f;
    float share = 0.0f;
    if (motorInput == 0.0f) {
        share = speed < SmoothBrakeSpeed && std::abs(steerInput) < LeastInput ? SmoothBrakeShare : 0.0f;
    } else if (motorInput < -LeastInput && allWheelColliders.front()->Rpm() > RollingForwardRpm) {
        share = -motorInput;
    }
    BrakeAllWheels(BrakeTorque * share);
}

void TankController::BrakeAllWheels(float torque) const {
    for (const Ref<WheelCollider>& wheel : allWheelColliders) {
        wheel->SetBrakeTorque(torque);
    }
}

void TankController::ReadInputs() {
    constexpr float MoveDownRpm = -10.0f;
    const float leftRpm = tank->LeftTrack.WheelColliders.front()->Rpm();
    const float rightRpm = tank->RightTrack.WheelColliders.front()->Rpm();
    motorInput = Inputs::Controls::GetAxis(ThrottleAxeName);
    steerInput = Inputs::Controls::GetAxis(SteerAxeName);
    reversing = motorInput < 0.0f && leftRpm < RollingForwardRpm;
    // The steering flips only when both front wheels really roll backwards, not as soon as the
    // throttle is pulled.
    if (reversing && leftRpm < MoveDownRpm && rightRpm < MoveDownRpm) {
        steerInput = -steerInput;
    }
}

void TankController::MeasureMotion() {
    constexpr float ToShowSpeedMultipler = 3.0f;
    constexpr float AccelerationReducer = 10.0f;
    constexpr float EngineRpmMultipler = 5.0f;
    speed = MainRigidbody->Velocity().Length() * ToShowSpeedMultipler;

    // Drag in proportion to the acceleration makes it feel heavy. While it slows that drag is none, and the wheels roll
    // freely, so let go above the speed of the gentle brake it would roll on for ever.
    const float velocity = Vector3::Dot(MainRigidbody->Velocity(), GetTransform().Forward());
    // The exchange stores the new velocity and hands back the old one. Going from 4.0 to 4.1 m/s
    // in 0.02 seconds is 5 m/s², which gives a drag of 0.5; from 10 m/s² on it is 1. Gaining speed
    // backwards counts as negative, so it adds no drag.
    const float acceleration = (velocity - std::exchange(lastVelocity, velocity)) / Time::Delta();
    MainRigidbody->SetDrag(motorInput == 0.0f ? CoastingDrag : Math::Clamp01(acceleration / AccelerationReducer));

    // The signs are kept, so tracks that run against each other cancel out and a turn on the spot
    // leaves the engine near its lowest revs. Front wheels at 100 and 120 rpm give 1000 + 220 * 5
    // = 2100.
    const float trackRpm =
        tank->LeftTrack.WheelColliders.front()->Rpm() + tank->RightTrack.WheelColliders.front()->Rpm();
    engineRPM = std::min(MinEngineRPM + std::abs(trackRpm) * EngineRpmMultipler, MaxEngineRPM);
}

void TankController::PlayRunningSound() const {
    constexpr float LeastLoad = 0.35f;
    constexpr float MostLoad = 0.85f;
    constexpr float MostSteeringLoad = 0.5f;
    constexpr float LowestPitch = 0.4f;
    constexpr float IdleRpmDivisor = 1.5f;
    constexpr float FollowRate = 2.0f;

    const float steering = std::abs(steerInput);
    // Only forward throttle adds to the load that sets the pitch, while the volume below counts
    // throttle in both directions. The lower limit keeps an idling engine audible.
    const float load =
        Math::Clamp(Math::Clamp01(motorInput) + std::min(steering, MostSteeringLoad), LeastLoad, MostLoad);
    const float revs = (engineRPM - MinEngineRPM / IdleRpmDivisor) / (MinEngineRPM + MaxEngineRPM);
    const SoundManager& volumes = *SoundManager::instance();
    const float setting = volumes.GameSoundMuted() ? 0.0f : volumes.GetSoundValue();
    const float volume = Math::Clamp(std::abs(motorInput) + steering, LeastLoad, MostLoad) * setting;

    SoundSource& sound = *EngineRunningAudioSource;
    // Pitch and volume close only part of the gap in each step, 4 percent when a step lasts 0.02
    // seconds, so sudden inputs do not make the sound jump.
    sound.Pitch = Math::Lerp(sound.Pitch, Math::Lerp(LowestPitch, 1.0f, revs + load), FollowRate * Time::Delta());
    sound.Volume = Math::Lerp(sound.Volume, volume, FollowRate * Time::Delta());
}

void TankController::OnFrame() {
    if (!IsInitialized) {
        return;
    }
    // No step comes in a pause to fade it.
    if (SoundManager::instance()->GameSoundMuted()) {
        EngineRunningAudioSource->Volume = 0.0f;
    }
    // This does not ask whether the engine runs, so the tracks still follow the wheels while the
    // tank rolls with it switched off.
    leftAnimation.Advance(tank->LeftTrack, TrackOffset, TrackScrollSpeedMultipler);
    rightAnimation.Advance(tank->RightTrack, TrackOffset, TrackScrollSpeedMultipler);
}

}  // namespace Game::Vehicle
