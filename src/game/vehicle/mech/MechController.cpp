/*
 * Runs a mech while it is driven: each physics step reads the controls into the inputs and hands
 * them to the animation controller, and the same inputs choose what the engine's sound source
 * plays. Init stands the mech up, and DeInit sits it down before the base class finishes the ride.
 * The bigfoot adds sounds for its turns through SpecialSound. The spider finds the ground's normal
 * in the physics step, and OnFrame then eases the body towards it, with groundNormal as the link
 * between the two.
 */
#include "game/vehicle/mech/MechController.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/input/Controls.h"
#include "game/input/InputManager.h"
#include "game/input/panels/VehiclePanels.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/mech/DrivableMech.h"
#include "game/vehicle/mech/MechAnimationController.h"
#include "game/vehicle/mech/MechGunController.h"

using namespace Engine;

namespace Game::Mech {

void MechController::Describe(TypeBuilder<MechController>& type) {
    type.Inherits<VehicleController>();
    type.Field("GroundMask", &MechController::GroundMask);
    type.Field("FootStepsClip", &MechController::FootStepsClip);
    type.Field("IdleClip", &MechController::IdleClip);
    type.Field("StadUp", &MechController::StadUp);
    type.Field("SitDown", &MechController::SitDown);
    type.Field("IdlePitch", &MechController::IdlePitch);
    type.Field("minMovePitch", &MechController::minMovePitch);
    type.Field("maxMovePitch", &MechController::maxMovePitch);
}
REGISTER_CLASS(MechController);

void MechController::Init(Ref<Vehicle::DrivableVehicle> drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    drivableMech = drivableVehicle.As<DrivableMech>();
    // The animation controller must be in place by now, because it is used unchecked;
    // DrivableMech::Init looks for one when none was assigned.
    drivableMech->AnimationController->SetEnabled(true);
    drivableMech->AnimationController->StandUp();
    PointSoundManager::Instance()->PlayCustomClipAtPoint(GetTransform().Position(), StadUp);
}

void MechController::DeInit(Callback callbackAfterDeInit) {
    // Emptying the inputs first makes the Move below steer walking and turning towards zero. For a
    // mech that is not a spider it also ends the firing stance and readies the turn buttons, so no
    // held key carries over into the next ride.
    inputs = {};
    MainRigidbody->ResetInertia();
    drivableMech->AnimationController->Move(inputs);
    drivableMech->AnimationController->Down();
    PointSoundManager::Instance()->PlayCustomClipAtPoint(GetTransform().Position(), SitDown);
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void MechController::OnPhysicsStep() {
    if (IsInitialized && drivableMech->DeepInWater) {
        Character::PlayerInteractionsManager::Instance()->GetOutFromVehicle(false);
    }
    // Getting out can end the ride within this very step, so the test comes after it and keeps the
    // rest from driving a mech that was just left.
    if (!IsInitialized) {
        return;
    }
    // The sounds follow the inputs of the step before, since the new ones are read only below.
    PlaySounds();
    inputs = {
        .move = Inputs::InputManager::Instance()->GetInput(Inputs::InputType::Move, Vector2::Zero),
        .right90 = Inputs::Controls::GetButton("TurnRight"),
        .left90 = Inputs::Controls::GetButton("TurnLeft"),
        .fire = Inputs::Controls::GetButton(MechGunController::FirstTrigger),
    };
    drivableMech->AnimationController->Move(inputs);
}

void MechController::PlaySounds() {
    constexpr float LeastMove = 0.2f;
    // While the timer runs nothing here touches the source, so a special sound is heard to its end
    // even if the key is released. A key that is still held by then starts it again.
    if (timerForSpecialSound > 0.0f) {
        timerForSpecialSound -= Time::Delta();
    } else if (const Ref<SoundClip> special = SpecialSound()) {
        timerForSpecialSound = special->Length();
        EngineAudioSource->Clip = special;
        // The timer counts the clip's own length, which holds only at normal pitch; the pitch left
        // by the steps would put the two out of time.
        EngineAudioSource->Pitch = 1.0f;
        EngineAudioSource->Play();
    } else if (std::abs(inputs.move.x) > LeastMove || std::abs(inputs.move.y) > LeastMove) {
        KeepPlaying(FootStepsClip, StepPitch());
    } else {
        KeepPlaying(IdleClip, IdlePitch);
    }
}

float MechController::StepPitch() const {
    constexpr float FullMove = 1.2f;
    constexpr float DiagonalMove = 1.25f;
    constexpr Vector2 OnTheSpot{0.75f, 0.45f};  ///< at least this much turning, at most this much walking
    constexpr float OnTheSpotHaste = 1.2f;
    constexpr float DiagonalHaste = 0.7f;

    const float move = inputs.move.Length();
    const bool isOnTheSpot = std::abs(inputs.move.x) >= OnTheSpot.x && std::abs(inputs.move.y) <= OnTheSpot.y;
    const float haste = isOnTheSpot ? OnTheSpotHaste : move >= DiagonalMove ? DiagonalHaste : 1.0f;
    // With the default pitches, walking straight ahead at 1 gives 0.4 + 1 * 0.8 / 1.2, about 1.07.
    // Turning on the spot at 1 is hastened to 1.2. A full diagonal is 1.41 long, but its factor of
    // 0.7 brings it back to about 1.06, so walking aslant does not sound faster than walking
    // straight.
    return minMovePitch + move * haste * (maxMovePitch - minMovePitch) / FullMove;
}

void MechController::KeepPlaying(Ref<SoundClip> clip, float pitch) const {
    EngineAudioSource->Clip = clip;
    EngineAudioSource->Pitch = pitch;
    // This is called step after step, so the clip is started only when the source is silent;
    // otherwise it would begin anew each time.
    if (!EngineAudioSource->IsPlaying()) {
        // The pitch doubles as the seconds between repeats.
        EngineAudioSource->PlayAfter(pitch);
    }
}

void MechBigfootController::Describe(TypeBuilder<MechBigfootController>& type) {
    type.Inherits<MechController>();
    type.Field("toSideRotation", &MechBigfootController::toSideRotation);
    type.Field("toBackRotation", &MechBigfootController::toBackRotation);
}
REGISTER_CLASS(MechBigfootController);

void MechBigfootController::Init(Ref<Vehicle::DrivableVehicle> drivableVehicle) {
    MechController::Init(drivableVehicle);
    Inputs::MechControlPanel::Instance()->EnableToSideRotationButtons();
}

Ref<SoundClip> MechBigfootController::SpecialSound() const {
    constexpr float TurnBackInputValue = -0.8f;
    // A quarter turn comes before a half turn, as it does in the animation. Returning null leaves
    // the source to the steps or the idle sound.
    if (inputs.right90 || inputs.left90) {
        return toSideRotation;
    }
    return inputs.move.y <= TurnBackInputValue ? toBackRotation : nullptr;
}

void MechSpiderController::Describe(TypeBuilder<MechSpiderController>& type) {
    type.Inherits<MechController>();
}
REGISTER_CLASS(MechSpiderController);

void MechSpiderController::OnPhysicsStep() {
    constexpr float RayLift = 0.5f;  ///< its position is on the ground, where a ray would start inside it
    constexpr float RayDistance = 2.0f;
    MechController::OnPhysicsStep();
    if (!IsInitialized) {
        return;
    }
    const Transform& body = drivableMech->GetTransform();
    // The ray runs along the body's own down and not the world's, so it still meets the slope
    // under a tilted mech. The lift is added to its length as well, which leaves a reach of 2
    // below the position.
    const Ray down{body.Position() + body.Up() * RayLift, -body.Up()};
    const std::optional<RayHit> ground = Physics::Raycast(down, RayLift + RayDistance, {GroundMask, Triggers::Ignore});
    // With no ground in reach the normal is straight up, so OnFrame brings the body level again.
    groundNormal = ground ? ground->Normal : Vector3::Up;
}

void MechSpiderController::OnFrame() {
    constexpr float TiltRate = 5.0f;
    constexpr float CameraOffset = -100.0f;
    if (!IsInitialized) {
        return;
    }
    Transform& body = drivableMech->GetTransform();
    // FromTo gives the turn that carries the body's up onto the normal. Applied on top of the
    // present rotation, it changes the tilt and keeps the heading as far as the slope allows.
    const Quaternion targetRotation = Quaternion::FromTo(body.Up(), groundNormal) * body.Rotation();
    // At 50 frames a second this covers 5 * 0.02, a tenth of the remaining tilt, in each frame, so
    // the body settles gently instead of snapping to every edge.
    body.SetRotation(Quaternion::Lerp(body.Rotation(), targetRotation, TiltRate * Time::Delta()));

    // A mech faces backwards, so its top looks at a point behind the camera.
    const Transform& camera = Cameras::CameraManager::Instance()->ViewCamera->GetTransform();
    // The rotated part is used unchecked, so a spider must have one assigned.
    drivableMech->rotatedPart->LookAt(camera.Position() + camera.Forward() * CameraOffset);
}

}  // namespace Game::Mech
