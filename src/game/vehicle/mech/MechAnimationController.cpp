/*
 * Feeds the animator from the inputs passed to Move, and separately probes for ground on a timer
 * that runs in physics steps. Both kinds of mech get damped walking and turning; one that is not a
 * spider also gets quarter and half turns, and a stance that depends on whether its guns may fire
 * where the camera looks. StandUp enables the animator and Down switches it off after a delay, so
 * they bracket the time in which Move is of use.
 */
#include "game/vehicle/mech/MechAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/vehicle/mech/DrivableMech.h"
#include "game/vehicle/mech/MechGunController.h"

using namespace Engine;

namespace Game::Mech {

void MechAnimationController::Describe(TypeBuilder<MechAnimationController>& type) {
    type.Field("isSpider", &MechAnimationController::isSpider);
    type.Field("groundLayerMask", &MechAnimationController::groundLayerMask);
    type.State("OnGround", &MechAnimationController::OnGround);
}
REGISTER_CLASS(MechAnimationController);

void MechAnimationController::OnCreate() {
    constexpr float GroundCheckSeconds = 0.1f;
    animator = Find<Animator>();
    slowUpdateProc = {[this] { CheckGround(); }, GroundCheckSeconds};
}

void MechAnimationController::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void MechAnimationController::CheckGround() {
    constexpr float RayLift = 0.1f;
    constexpr float RayLength = 0.5f;
    const Ray down{GetTransform().Position() + Vector3::Up * RayLift, Vector3::Down};
    // The ray starts 0.1 above the position and is 0.5 long, so it finds ground down to 0.4 below.
    // A hit on a trigger leaves OnGround false.
    const std::optional<RayHit> nearest = Physics::Raycast(down, RayLength, groundLayerMask);
    OnGround = nearest && !nearest->Collider->IsTrigger();
}

void MechAnimationController::StandUp() {
    // Without this, standing up within 2.8 seconds of sitting down would let the pending SwitchOff
    // freeze a mech that is being driven.
    CancelCall(&MechAnimationController::SwitchOff);
    ResetMechPosition();
    animator->SetEnabled(true);
    // Clearing the opposite trigger keeps a request that was not yet taken up from being acted on
    // after this one.
    animator->ResetTrigger("Down");
    animator->SetTrigger("Up");
}

void MechAnimationController::Down() {
    constexpr float SittingDownSeconds = 2.8f;
    animator->ResetTrigger("Up");
    animator->SetTrigger("Down");
    CallLater(SittingDownSeconds, &MechAnimationController::SwitchOff);
}

void MechAnimationController::SwitchOff() {
    animator->SetEnabled(false);
}

void MechAnimationController::ResetMechPosition() {
    GetTransform().SetForward(GetTransform().Forward().WithY(0.0f));
}

void MechAnimationController::Move(const MechInputs& inputs) {
    // Keys jump from nothing to everything, and legs cannot.
    constexpr float DampSeconds = 0.15f;
    animator->SetFloat("Forward", inputs.move.y, DampSeconds, Time::Delta());
    animator->SetFloat("Turn", inputs.move.x, DampSeconds, Time::Delta());
    if (!isSpider) {
        TurnOnTheSpot(inputs);
        TurnViewWithTheMech();
        animator->SetBool("MakeShoot", TakesFiringStance(inputs));
    }
}

void MechAnimationController::TurnViewWithTheMech() const {
    if (animator->IsInState("Right90") || animator->IsInState("Left90") || animator->IsInState("Turn180")) {
        Cameras::CameraManager::Instance()->GetCurrentCameraMode()->Reset();
    }
}

void MechAnimationController::TurnOnTheSpot(const MechInputs& inputs) {
    constexpr float TurnBackInputValue = -0.9f;
    const bool isAsked = inputs.right90 || inputs.left90 || inputs.move.y <= TurnBackInputValue;
    // The flag is true only after a step without a request. A key held for three steps sets its
    // trigger on the first alone, and the first step after release makes the next press count. The
    // three turns share the flag, so changing from right to left without a pause sets nothing new.
    // Right comes before left, and both before turning back.
    if (isAsked && buttonsAvailableForUse) {
        animator->SetTrigger(inputs.right90 ? "Right90" : inputs.left90 ? "Left90" : "Turn180");
    }
    buttonsAvailableForUse = !isAsked;
}

bool MechAnimationController::TakesFiringStance(const MechInputs& inputs) const {
    constexpr float StandingInput = 0.1f;
    const Ref<MechGunController> guns = Find<DrivableMech>()->GunController();
    // Turning either way prevents the stance, but walking does so only forwards: an x of -0.5 is
    // refused, a y of -0.5 is not. The guns are tested because there are none until Drive attaches
    // them.
    if (!inputs.fire || !guns || std::abs(inputs.move.x) >= StandingInput || inputs.move.y >= StandingInput) {
        return false;
    }
    return guns->DirectionPermittedForShooting(
        Cameras::CameraManager::Instance()->ViewCamera->GetTransform().Forward());
}

}  // namespace Game::Mech
