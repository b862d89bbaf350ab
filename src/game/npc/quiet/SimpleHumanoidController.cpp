/*
 * Walks an NPC to MovePoint by turning his body and switching the walk animation; no position is
 * written here. OnFrame measures the distance, asks the obstacle sensor, and then has him either
 * walk or stand. Init and DeInit connect and disconnect the hit listener, which hands the NPC over
 * to a SmartHumanoidController when he is struck.
 */
#include "game/npc/quiet/SimpleHumanoidController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/brain/SmartHumanoidController.h"
#include "game/npc/quiet/DummyNPCSensor.h"
#include "game/npc/status/BaseStatusNPC.h"

using namespace Engine;

namespace Game::Enemy {

namespace {

const AnimatorName WalkParameter = "Walk";

}  // namespace

REGISTER_CLASS(SimpleHumanoidController);

void SimpleHumanoidController::Describe(TypeBuilder<SimpleHumanoidController>& type) {
    type.Inherits<BaseControllerNPC>();
    type.Field("DebugLog_SimpleHumanoidController", &SimpleHumanoidController::DebugLog_SimpleHumanoidController);
    type.Field("StoppingDistance", &SimpleHumanoidController::StoppingDistance);
    type.Field("RotateSpeed", &SimpleHumanoidController::RotateSpeed);
    type.Field("ObstacleSensor", &SimpleHumanoidController::ObstacleSensor);
    type.State("MovePoint", &SimpleHumanoidController::MovePoint);
    type.Property("IsMoving", &SimpleHumanoidController::IsMoving);
    type.Method("SetMovePoint", &SimpleHumanoidController::SetMovePoint);
}

void SimpleHumanoidController::Init(Ref<BaseNPC> npc) {
    BaseControllerNPC::Init(npc);
    // Until another point is set, his own position is the goal, so he has arrived at once and
    // stands.
    MovePoint = npc->GetTransform().Position();
    npc->StatusNpc->OnHitEvent.Connect(this, &SimpleHumanoidController::BecomeSmartOnHit);
}

void SimpleHumanoidController::DeInit() {
    // Goes before the base class's DeInit, since the listener is reached through
    // CurrentControlledNpc.
    CurrentControlledNpc->StatusNpc->OnHitEvent.Disconnect(this, &SimpleHumanoidController::BecomeSmartOnHit);
    BaseControllerNPC::DeInit();
}

void SimpleHumanoidController::OnFrame() {
    if (!IsInited()) {
        return;
    }
    const float distance = Vector3::Distance(CurrentControlledNpc->GetTransform().Position(), MovePoint);
    const bool hasArrived = distance <= StoppingDistance;
    isMoving = !hasArrived && ObstacleSensor->CanMove();
    // One who stands on his point would spin after every millimetre that he is jostled.
    if (!hasArrived) {
        LerpLookToPoint(MovePoint);
    }
    if (isMoving) {
        MoveToPoint(MovePoint);
    } else {
        StayOnPosition();
    }
}

void SimpleHumanoidController::LerpLookToPoint(Vector3 point) {
    Transform& body = CurrentControlledNpc->GetTransform();
    const Vector3 direction = (point - body.Position()).WithY(0.0f).Normalized();
    // Runs from 0 when he faces the point, through 0.5 at a right angle, to 1 when it is behind
    // him. Dividing by it evens out the turn: at RotateSpeed 1 and 0.02 s, a right angle gives a
    // share of 0.04 and an about-turn 0.02, which is 3.6 degrees either way.
    const float facingAway = 0.5f - 0.5f * Vector3::Dot(direction, body.Forward());
    if (facingAway > 0.0f && direction != Vector3::Zero) {
        const float share = RotateSpeed * Time::Delta() / facingAway;
        body.SetRotation(Quaternion::Slerp(body.Rotation(), Quaternion::LookRotation(direction), share));
    }
}

void SimpleHumanoidController::MoveToPoint(Vector3 point) {
    MovePoint = point;
    CurrentControlledNpc->NPCAnimator->SetBool(WalkParameter, true);
}

void SimpleHumanoidController::StayOnPosition() {
    CurrentControlledNpc->NPCAnimator->SetBool(WalkParameter, false);
}

void SimpleHumanoidController::BecomeSmartOnHit(Ref<Character::HitEntity> attacker) {
    // An earlier listener of the same hit may have changed the controller already.
    if (!IsInited()) {
        return;
    }
    if (const Ref<SmartHumanoidController> brain = CurrentControlledNpc->BecomeSmart()) {
        // AddPersonalTarget does nothing on a brain that is not inited, and drops a null or
        // friendly attacker.
        brain->InitBackToDummyLogic();
        brain->AddPersonalTarget(attacker);
    }
}

}  // namespace Game::Enemy
