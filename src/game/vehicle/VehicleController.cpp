/*
 * Runs a vehicle for as long as the hero drives it. Init attaches the detailed model, switches
 * controls and camera to the vehicle and starts the engine sound; DeInit undoes the attachment and
 * the sound, and clears the references. In between, each physics step regenerates the hero's stats
 * and then handles either flooding or fire. The `player` reference gates that step: once it is
 * null the step does nothing, which lets DeInitAfter end the drive at once and leave the rest to a
 * delayed HandBack.
 */
#include "game/vehicle/VehicleController.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/sound/RadioManager.h"
#include "game/input/Controls.h"
#include "game/ui/displays/DangerIndicator.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/car/CarSpecific.h"
#include "game/vehicle/damage/VehicleStatus.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/parts/Attachment.h"
#include "game/vehicle/parts/VehicleSound.h"

using namespace Engine;

namespace Game::Vehicle {

void VehicleController::Describe(TypeBuilder<VehicleController>& type) {
    type.Field("CameraModeType", &VehicleController::CameraModeType);
    type.Field("ConfigName", &VehicleController::ConfigName);
    type.Field("VehicleType", &VehicleController::VehicleType);
    type.Field("EngineAudioSource", &VehicleController::EngineAudioSource);
    type.Field("BrakeAudioSource", &VehicleController::BrakeAudioSource);
    type.State("IsInitialized", &VehicleController::IsInitialized);
    type.State("engineEnabled", &VehicleController::engineEnabled);
    type.State("MainRigidbody", &VehicleController::MainRigidbody);
    type.State("DrivableVehicle", &VehicleController::DrivableVehicle);
}
REGISTER_CLASS(VehicleController);

void VehicleController::Init(Ref<Vehicle::DrivableVehicle> drivableVehicle) {
    if (const Ref<Vehicle::VehicleSpecific> model = drivableVehicle->VehicleSpecificPrefab) {
        VehicleSpecific = AttachFromPool(model->GetObject(), GetTransform())->Find<Vehicle::VehicleSpecific>();
    }
    DrivableVehicle = drivableVehicle;
    MainRigidbody = drivableVehicle->MainRigidbody();
    // Has to be read before ApplyCenterOfMass below changes it. Subclasses put this value back
    // when they let go of the body.
    primordialCenterOfMass = MainRigidbody->CenterOfMass();
    Inputs::Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(drivableVehicle);
    player = Character::PlayerInteractionsManager::Instance()->Player();
    drivableVehicle->ApplyCenterOfMass(drivableVehicle->VehiclePoints.CenterOfMass);
    // Needs both the vehicle and its attached model, so it can't come before the assignments
    // above.
    StartEngineSound();
    IsInitialized = true;
}

void VehicleController::StartEngineSound() const {
    const Ref<VehicleSound> sounds = DrivableVehicle->SoundsPrefab;
    if (!EngineAudioSource || !sounds || sounds->EngineSounds.empty()) {
        return;
    }
    const Ref<CarSpecific> model = VehicleSpecific.As<CarSpecific>();
    // The attached model's first engine sound takes precedence over the vehicle's shared one.
    const bool hasOwnVoice = model && !model->EngineSounds.empty();
    EngineAudioSource->Clip = hasOwnVoice ? model->EngineSounds.front() : sounds->EngineSounds.front();
    EngineAudioSource->Play();
}

void VehicleController::SetCameraFollowTarget(Ref<Vehicle::DrivableVehicle> drivableVehicle) {
    Cameras::CameraManager& camera = *Cameras::CameraManager::Instance();
    // The camera settles behind its target's +z, so a vehicle that faces another way, or aims a part of itself where
    // the camera looks, brings a target of its own.
    const Ref<Transform> ownTarget = drivableVehicle->GetTransform().FindDescendant("CameraTarget");
    camera.SetCameraTarget(ownTarget ? *ownTarget : drivableVehicle->GetTransform());
    // The configuration below goes to whichever mode is current, so the mode has to be switched
    // first.
    camera.SetMode(CameraModeType, true);
    camera.GetCurrentCameraMode()->SetCameraConfigMode(ConfigName);
}

// Clears MainRigidbody and DrivableVehicle, so an override must finish its work on them before it
// calls this one. The callback comes last and finds the controller already released and the model
// back in its pool.
void VehicleController::DeInit(Callback callbackAfterDeInit) {
    IsInitialized = false;
    ShowDanger(false);
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->Clip = nullptr;
    }
    MainRigidbody = nullptr;
    DrivableVehicle = nullptr;
    player = nullptr;
    DetachToPool(VehicleSpecific);
    if (callbackAfterDeInit) {
        callbackAfterDeInit();
    }
}

void VehicleController::DeInitAfter(float seconds, Callback callback) {
    // He is on foot from now on, where his own step keeps his stats and the danger flash.
    player = nullptr;
    ShowDanger(false);
    // Kept until HandBack runs, whether by the timer or early through FinishDeInit.
    deInitAction = std::move(callback);
    CallLater(seconds, &VehicleController::HandBack);
}

void VehicleController::FinishDeInit() {
    // Does nothing unless a hand-back is waiting, so it can't release the vehicle a second time.
    // The pending call is cancelled before HandBack is run by hand, or the timer would run it
    // again.
    if (IsCallPending(&VehicleController::HandBack)) {
        CancelAllCalls();
        HandBack();
    }
}

void VehicleController::HandBack() {
    // The qualified name bypasses overrides: a subclass's DeInit may be what started the wait, and
    // a virtual call would enter it again. The exchange empties deInitAction before the callback
    // runs, so the callback is used once.
    VehicleController::DeInit(std::exchange(deInitAction, {}));
}

void VehicleController::OnPhysicsStep() {
    if (!player) {
        return;
    }
    TickPlayerStats();
    // Water takes precedence over fire. MindFire is skipped while flooded because it would call
    // EnableEngine for a vehicle that isn't burning and undo what Drowning has just done.
    if (IsFlooded()) {
        Drowning();
        ShowDanger(true);
    } else {
        MindFire();
    }
}

void VehicleController::MindFire() {
    // A burning car blows up under its driver before long: the danger flash tells him to get out.
    const bool isBurning = DrivableVehicle->GetVehicleStatus()->IsBurning();
    if (isBurning) {
        DisableEngine();
    } else {
        // Called on every step without fire or flood, so an engine that stopped for either comes
        // back once the cause has gone.
        EnableEngine();
    }
    ShowDanger(isBurning);
}

void VehicleController::ShowDanger(bool isShown) {
    const Ref<UI::DangerIndicator> indicator = UI::DangerIndicator::Instance();
    // The exchange stores the new state and compares it with the old one, so only a change reaches
    // the indicator. If showsDanger is already false, ShowDanger(false) returns here and a flash
    // that something else turned on stays on.
    if (isShown == std::exchange(showsDanger, isShown) || !indicator) {
        return;
    }
    if (isShown) {
        indicator->Activate();
    } else {
        indicator->Deactivate();
    }
}

void VehicleController::TickPlayerStats() const {
    // Stamina waits for IsResting, which a subclass may tie to effort; health regenerates
    // regardless.
    if (IsResting()) {
        player->stats.stamina->DoFixedUpdate();
    }
    player->Health->DoFixedUpdate();
}

bool VehicleController::IsFlooded() const {
    return DrivableVehicle->DeepInWater && DrivableVehicle->WaterSensor->InWater();
}

void VehicleController::DisableEngine() {
    // This is called on every step while the vehicle burns, so the radio is switched off only on
    // the step when engineEnabled goes from true to false.
    if (!std::exchange(engineEnabled, false)) {
        return;
    }
    if (const Ref<RadioManager> radio = RadioManager::Instance()) {
        radio->DisableRadio();
    }
}

float VehicleController::CalcMaxSpeed(bool reverse) const {
    // Reverse gets half: with a MaxSpeed of 120 and a driving stat of 1.5, the result is 180
    // forwards and 90 in reverse. It reads `player`, so it is valid only between Init and the
    // start of the release.
    const float topSpeed = reverse ? DrivableVehicle->MaxSpeed / 2.0f : DrivableVehicle->MaxSpeed;
    return topSpeed * player->stats.GetPlayerStat(Character::StatsList::DrivingMaxSpeed);
}

}  // namespace Game::Vehicle
