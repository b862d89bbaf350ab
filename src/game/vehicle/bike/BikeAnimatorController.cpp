/*
 * Mounts the hero on a bicycle and then feeds the bicycle's animator. Init starts a timer that
 * both updates share: after each frame the hero's hips and skeleton are blended towards the saddle
 * until TweakingTimeout has passed, and then the skeletons are switched once. The frame update
 * uses the same timer for "Enter" and "Sit" and copies steering, direction and speed from the
 * BikeController on the same object. DeInit clears the animator and the blending flag, which stops
 * both updates.
 */
#include "game/vehicle/bike/BikeAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/bike/BikeController.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Vehicle {
namespace {

constexpr float TweakingTimeout = 0.3f;  ///< seconds

}  // namespace

void BikeAnimatorController::Describe(TypeBuilder<BikeAnimatorController>& type) {
    type.Field("TimeToSit", &BikeAnimatorController::TimeToSit);
}
REGISTER_CLASS(BikeAnimatorController);

void BikeAnimatorController::Init(Ref<Animator> bicycleAnimator) {
    animator = bicycleAnimator;
    animator->SetEnabled(true);
    isTweaking = true;
    tweakingTimer = 0.0f;
}

void BikeAnimatorController::DeInit() {
    animator->Rebind();
    animator->SetEnabled(false);
    animator = nullptr;
    isTweaking = false;
}

void BikeAnimatorController::OnFrame() {
    constexpr float MaxAnimatorSpeed = 4.0f;
    if (!animator) {
        return;
    }
    const BikeController& bike = *Find<BikeController>();
    tweakingTimer += Time::Delta();
    animator->SetBool("Enter", tweakingTimer > TweakingTimeout);
    // With the default TimeToSit of 0.3, "Enter" turns true after 0.3 s and "Sit" after 0.6 s.
    animator->SetBool("Sit", tweakingTimer > TweakingTimeout + TimeToSit);
    // Maps steering from -1..1 to 0..1, so straight ahead is 0.5.
    animator->SetFloat("Steer", (bike.steerInput + 1.0f) / 2.0f);
    animator->SetInt("Direction", static_cast<int>(bike.MotorInput));
    // Scales speed so that maxSpeed gives 4: at 90 of 180 km/h the animator gets 2.
    animator->SetFloat("Speed", bike.Speed * MaxAnimatorSpeed / bike.maxSpeed);
    animator->SetBool("Revers", bike.reversing);
}

void BikeAnimatorController::OnAfterFrame() {
    if (!isTweaking) {
        return;
    }
    Character::PlayerInteractionsManager& hub = *Character::PlayerInteractionsManager::Instance();
    const float tic = hub.LastDrivableVehicle->ToSitPositionLerpTic;
    hub.MoveCharacterToSitPosition(hub.CharacterHips(), hub.DriverHips(), tic);
    hub.TweakingSkeleton(hub.CharacterHips(), hub.DriverHips(), tic);
    // Tested after the blend, so the last frame still moves him before the skeletons are switched.
    // Clearing the flag makes the switch happen once for each mount.
    if (tweakingTimer > TweakingTimeout) {
        isTweaking = false;
        hub.SwitchSkeletons(true, true);
    }
}

}  // namespace Game::Vehicle
