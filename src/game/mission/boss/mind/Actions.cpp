/*
 * Gives a boss his movement and his attacks, one small order in each frame of a state. The actions
 * keep only their settings; the target, the way points and the index of the next one live in the
 * controller, so that one action can carry on where another left off. Whether he is stopped also
 * outlasts the action that set it.
 */
#include "game/mission/boss/mind/Actions.h"

#include "engine/scene/Essentials.h"
#include "game/mission/boss/BossMovment.h"
#include "game/mission/boss/attacks/BossShooting.h"
#include "game/mission/boss/mind/StateController.h"

using namespace Engine;

namespace Game::Mission::Boss {

namespace {

// Lets him go as well as giving the point, because an attack or a turn in an earlier state may
// have left him stopped.
void WalkTo(StateController& controller, Vector3 point) {
    controller.m_Movment->SetDestination(point);
    controller.m_Movment->SetStopped(false);
}

}  // namespace

REGISTER_CLASS(ChaseAction);

void ChaseAction::Act(StateController& controller) const {
    if (controller.chaseTarget) {
        WalkTo(controller, controller.chaseTarget->Position());
    }
}

void WalkToPoint::Describe(TypeBuilder<WalkToPoint>& type) {
    type.Field("indexLevelPoint", &WalkToPoint::indexLevelPoint);
}
REGISTER_CLASS(WalkToPoint);

void WalkToPoint::Act(StateController& controller) const {
    if (controller.m_WayPoints.HasIndex(indexLevelPoint)) {
        // Remembered so that a patrol which follows starts from this point and not from where it
        // last was.
        controller.nextWayPoint = indexLevelPoint;
        WalkTo(controller, controller.m_WayPoints[indexLevelPoint].position);
    }
}

REGISTER_CLASS(PatrolAction);

void PatrolAction::Act(StateController& controller) const {
    // Covers an empty list too, which keeps the remainder below from dividing by zero.
    if (!controller.m_WayPoints.HasIndex(controller.nextWayPoint)) {
        return;
    }
    WalkTo(controller, controller.m_WayPoints[controller.nextWayPoint].position);
    if (controller.m_Movment->HasArrived()) {
        // Wraps round after the last: with three points, index 2 gives (2 + 1) % 3 = 0. The new
        // point becomes the destination when the action next runs.
        controller.nextWayPoint = (controller.nextWayPoint + 1) % controller.m_WayPoints.Count();
    }
}

void AttackAction::Describe(TypeBuilder<AttackAction>& type) {
    type.Field("indexWeapon", &AttackAction::indexWeapon);
    type.Field("stopMove", &AttackAction::stopMove);
    type.Field("rotateToTarget", &AttackAction::rotateToTarget);
}
REGISTER_CLASS(AttackAction);

void AttackAction::Act(StateController& controller) const {
    constexpr float TurnHaste = 2.0f;
    if (!controller.chaseTarget) {
        return;
    }
    // Set in both cases: with stopMove false he is released, and may keep moving while he attacks.
    controller.m_Movment->SetStopped(stopMove);
    if (rotateToTarget) {
        // Twice the pace of a search: the default 120 gives 240 a second, of which Time::Delta()
        // takes this frame's share.
        const float turnSpeed = controller.m_EnemyStats->searchingTurnSpeed * TurnHaste;
        controller.m_Movment->TurnTowards(controller.chaseTarget->Position(), turnSpeed * Time::Delta());
    }
    controller.m_Shooting->Atack(indexWeapon);
}

void RotateToChaserAction::Describe(TypeBuilder<RotateToChaserAction>& type) {
    type.Field("turnSpeed", &RotateToChaserAction::turnSpeed);
}
REGISTER_CLASS(RotateToChaserAction);

void RotateToChaserAction::Act(StateController& controller) const {
    if (controller.chaseTarget) {
        controller.m_Movment->SetStopped(true);
        controller.m_Movment->TurnTowards(controller.chaseTarget->Position(), turnSpeed * Time::Delta());
    }
}

}  // namespace Game::Mission::Boss
