/*
 * Plays the hero's way in and out of vehicles: it sets the animator's parameters and, for a way
 * out or a start inside the car, books `ExitAnimEnd` for when the clip is mostly through.
 * `isGetinOutState` marks that such a move is under way. `ExitAnimEnd` gives control back only
 * while the flag is set and then clears it, so a second call does nothing.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/movement/HeroParameters.h"
#include "game/character/player/Player.h"
#include "game/vehicle/DrivableVehicle.h"

using namespace Engine;

namespace Game::Character {

// Control returns before the clip has run out: a clip of 2 s gives 1.4 s. With no clip playing,
// the wait is a single frame's time.
float AnimationController::ExitDelay() const {
    constexpr float ExitTimeMultipler = 0.7f;
    const Ref<AnimationClip> clip = MainAnimator->CurrentClip();
    return clip ? clip->Length * ExitTimeMultipler : Time::Delta();
}

void AnimationController::GetInOutVehicle(int vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump,
                                          bool jumpInAir) {
    Animator& animator = *MainAnimator;
    animator.SetInt(HeroParameters::VehicleType, vehicleType);
    animator.SetBool(HeroParameters::CharacterLeftFromVehicle, isLeft);
    animator.SetBool(HeroParameters::JumpOut, jump);
    animator.SetTrigger(isGettingIn ? HeroParameters::GetIn : HeroParameters::GetOut);
    // A jump out leaves `ForceGet` as it was; only getting in and leaving by the door set it.
    if (isGettingIn || !jump) {
        animator.SetBool(HeroParameters::ForceGet, force);
    } else if (jumpInAir) {
        animator.SetBool(HeroParameters::OnGround, false);
    }
    // An inactive animator gets no flag and no booked ending, so `ExitAnimEnd` would do nothing
    // after such an exit.
    if (!isGettingIn && animator.GetObject().IsActive()) {
        isGetinOutState = true;
        ExitAnimEndDelay(ExitDelay());
    }
}

void AnimationController::StartInCar(int vehicleType, bool force, bool driverDead) {
    MainAnimator->SetInt(HeroParameters::VehicleType, vehicleType);
    MainAnimator->SetBool(HeroParameters::ForceGet, force);
    MainAnimator->SetBool(HeroParameters::DeadInCar, driverDead);
    MainAnimator->SetTrigger(HeroParameters::StartInCar);
    isGetinOutState = true;
    ExitAnimEndDelay(ExitDelay());
}

void AnimationController::SetGetInTrigger(Ref<Vehicle::DrivableVehicle> vehicle) {
    MainAnimator->SetTrigger(HeroParameters::GetIn);
    MainAnimator->SetInt(HeroParameters::VehicleType, static_cast<int>(vehicle->GetVehicleType()));
}

void AnimationController::NotAnimatedGetInOutVehicle(bool on, Ref<SceneObject> hidedObject) {
    hidedObject->SetActive(!on);
}

void AnimationController::ExitAnimStart() {
    // `GetInOutVehicle` and `StartInCar` raise the same flag, so after either of them this leaves
    // the player enabled.
    if (!isGetinOutState) {
        player->SetEnabled(false);
        isGetinOutState = true;
    }
}

void AnimationController::ExitAnimEnd() {
    if (!isGetinOutState || !player) {
        return;
    }
    player->SetEnabled(true);
    player->collider->SetEnabled(true);
    player->ShowWeapon();
    if (!player->IsTransformer) {
        GetTransform().SetParent(nullptr);
    }
    player->ResetRotation();
    isGetinOutState = false;
}

void AnimationController::StepOutAtOnce() {
    // Getting out by the door, he stands at it already and only his drawn body is still on its way out of the seat:
    // held there, a paused game would show the car where he is.
    if (!isGetinOutState || rbody->IsKinematic() || !IsCallPending(&AnimationController::ExitAnimEnd)) {
        return;
    }
    // The booked call has to go first: left pending, it could fall into a later exit and end that
    // one early.
    CancelCall(&AnimationController::ExitAnimEnd);
    ExitAnimEnd();
}

void AnimationController::ExitAnimEndDelay(float delay) {
    CallLater(delay, &AnimationController::ExitAnimEnd);
}

}  // namespace Game::Character
