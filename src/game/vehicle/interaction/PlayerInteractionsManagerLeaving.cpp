// From the seat back onto his feet, alive or dead.

#include "engine/scene/Essentials.h"
#include "game/app/Manager.h"
#include "game/app/tutorial/PopupTutorial.h"
#include "game/camera/CameraManager.h"
#include "game/character/QuestLinks.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerDieManager.h"
#include "game/core/saved/DataManager.h"
#include "game/input/Controls.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/damage/VehicleStatus.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Character {

using Vehicle::VehicleType;

// While he slides or settles, `OnFrame` and `OnAfterFrame` are still moving him and his bones, so
// leaving has to wait for both.
bool PlayerInteractionsManager::IsPossibleGetOut() const {
    return LastDrivableVehicle && inVehicle && !MovePlayerToVehicle && !animationController()->tweakStart;
}

void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    // The tutorial ends with the press itself, even if he cannot get out at this moment.
    FinishGetOutTutorial();
    if (!IsPossibleGetOut()) {
        return;
    }
    // Deep water overrides the kind of vehicle: there is no jump and no exit animation, even at
    // speed.
    if (LastDrivableVehicle->DeepInWater) {
        CrashOut();
    } else {
        LeaveByKind(isRaggdol);
    }
    // For a rider who is thrown off, the camera is not aimed at the hero's own transform.
    ReturnToFoot(!isRaggdol);
}

void PlayerInteractionsManager::ForceOutOfVehicle() {
    if (!inVehicle) {
        return;
    }
    // Both have to be cleared before he is moved. Otherwise `OnFrame` would draw him back to the
    // entry point, and `OnAfterFrame` would hang his hips in the seat again.
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
    CrashOut();
    ReturnToFoot(true);
}

void PlayerInteractionsManager::FinishGetOutTutorial() {
    GameInfoPrefs& info = DataManager::Instance()->GameInfoPrefs();
    // True only between the start of the tutorial and its first completion, so later exits leave
    // the time scale alone.
    if (info.isStartTutorialGetOutDrive && !info.isTutorialGetOutDriveComplete) {
        Manager::Instance()->ChangeTimeScale(false);
        info.SetTutorialGetOutDriveComplete();
        PopupTutorial::Dismiss();
    }
}

void PlayerInteractionsManager::LeaveByKind(bool isRagdoll) {
    switch (LastDrivableVehicle->GetVehicleType()) {
        case VehicleType::Car:
            GetInOutCar(false);
            break;
        case VehicleType::Motorbike:
            GetInOutMoto(false, isRagdoll);
            break;
        case VehicleType::Bicycle:
            GetInOutBike(false);
            break;
        case VehicleType::Tank:
            GetInOutTank(false);
            break;
        case VehicleType::Copter:
            GetInOutHelicopter(false);
            break;
        case VehicleType::Mech:
            GetInOutMech(false);
            break;
        // The kinds that `GetIntoVehicle` does not handle have no way out here either.
        default:
            break;
    }
}

/// Out of any kind of vehicle, with no animation.
void PlayerInteractionsManager::CrashOut() {
    Player()->GetTransform().SetParent(nullptr);
    // The order matters: hips into his skeleton first, then the skeleton under his model.
    ResetCharacterHipsPlace();
    SwitchSkeletons(false, true);
    // A tank or a mech has hidden his model; for the other kinds this changes nothing.
    Player()->rootModel->SetActive(true);
    StepOut(true);
}

// The common end of an exit, once he is off the vehicle. `LastDrivableVehicle` must be set and is
// still used after `ReleaseVehicle`, which does not clear it.
void PlayerInteractionsManager::ReturnToFoot(bool isCameraOnHero) {
    Cameras::CameraManager& camera = *Cameras::CameraManager::Instance();
    camera.ResetCameraMode();
    camera.GetCurrentCameraMode()->SetCameraConfigMode("Default");
    if (isCameraOnHero) {
        camera.SetCameraTarget(Player()->GetTransform());
    }
    Inputs::Controls::SetControlsSubPanel(ControlsType::Character, 0);
    ReleaseVehicle();
    if (isCameraOnHero) {
        LastDrivableVehicle->GetVehicleStatus()->SetCameraSeeThroughBeside(Player()->GetTransform());
    }
    // The get-in button comes back only if the vehicle he has left can still be entered.
    SwitchInOutVehicleButtons(LastDrivableVehicle->IsAbleToEnter(), false, true);
}

Ref<Vehicle::DrivableVehicle> PlayerInteractionsManager::InstantExitVehicle(bool /*isTransformer*/) {
    // Found through his parents, so it has to come before `SetParent(nullptr)` cuts that link. He
    // must be hanging under a vehicle.
    LastDrivableVehicle = Player()->FindInParents<Vehicle::DrivableVehicle>();
    LastDrivableVehicle->controller->StopVehicle(true);
    ResetCharacterHipsPlace();
    Player()->GetTransform().SetParent(nullptr);
    SwitchSkeletons(false, true);
    StepOut(false);

    Cameras::CameraManager& camera = *Cameras::CameraManager::Instance();
    camera.SetMode(camera.ActivateModeOnStart);
    camera.SetCameraTarget(Player()->GetTransform());
    Inputs::Controls::SetControlsByType(ControlsType::Character);
    ReleaseVehicle();
    return LastDrivableVehicle;
}

// Gives the vehicle up but keeps `LastDrivableVehicle`, which both callers go on to use. The flags
// are cleared before the quest arrow is refreshed, so that by then he counts as being on foot.
void PlayerInteractionsManager::ReleaseVehicle() {
    SwitchRadio(false);
    MiniMap2::MiniMap::Instance()->ResetTarget();
    LastDrivableVehicle->GetOut();
    Player()->ProceedDriverStatus(LastDrivableVehicle, false, 0.0f);
    outFromCar = true;
    inVehicle = false;
    sitInVehicle = false;
    QuestLinks::RefreshArrow();
}

void PlayerInteractionsManager::DieInCar() {
    if (!inVehicle) {
        return;
    }
    // Set before the call, so that it already holds while `OnPlayerDie` runs.
    PlayerDieManager::Instance()->dieInCar = true;
    PlayerDieManager::Instance()->OnPlayerDie();
    // Death can come in the middle of getting in, so the slide and the settling are stopped as in
    // `ForceOutOfVehicle`.
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
    if (Player()->IsTransformer) {
        InstantExitVehicle(false);
    } else {
        FallOutDead();
    }
    // Last, because leaving a vehicle resets the camera.
    Cameras::CameraManager::Instance()->SetMode(Cameras::Modes::Type::Dead);
}

void PlayerInteractionsManager::FallOutDead() {
    FinishGetOutTutorial();
    const Ref<Vehicle::DrivableVehicle> vehicle = LastDrivableVehicle;
    const VehicleType kind = vehicle->GetVehicleType();
    // Not by the kind's usual way out: its jump would go on beside the fall, and let him get up again.
    if (kind == VehicleType::Car) {
        ResetCharacterHipsPlace();
        // The jump gets 1.05 seconds if the car has an exit animation, and none otherwise. Speed
        // is not asked, unlike in `GetInOutCar`.
        const float seconds = vehicle->HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0.0f;
        Player()->JumpOutFromVehicle(false, seconds, true, false, false, false, vehicle);
        ReturnToFoot(true);
        return;
    }
    CrashOut();
    ReturnToFoot(true);
    // Tank and mech drivers are put outside without becoming a ragdoll; the riders and pilots of
    // the other kinds fall.
    if (kind != VehicleType::Tank && kind != VehicleType::Mech) {
        Player()->ReplaceOnRagdoll(false, false);
    }
}

}  // namespace Game::Character
