/*
 * Answers the questions that lead a boss from one state to another, out of his health, his target,
 * his senses and the time in his state. Some only read the controller, but looking and selecting
 * the player also set the chase target, and scanning stops and turns him. Such effects come only
 * when the question is asked, so the order of a state's transitions matters. The target they leave
 * is what the range and activity questions, and the actions, then work on.
 */
#include "game/mission/boss/mind/Decisions.h"

#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/mission/boss/BossHitEntity.h"
#include "game/mission/boss/BossMovment.h"
#include "game/mission/boss/mind/StateController.h"

using namespace Engine;

namespace Game::Mission::Boss {

REGISTER_CLASS(ActiveStateDecision);

bool ActiveStateDecision::Decide(StateController& controller) const {
    return controller.chaseTarget && controller.chaseTarget->GetObject().IsActive();
}

void RangeDecision::Describe(TypeBuilder<RangeDecision>& type) {
    type.Field("range", &RangeDecision::range);
}
REGISTER_CLASS(RangeDecision);

bool RangeDecision::Decide(StateController& controller) const {
    const Ref<Transform> target = controller.chaseTarget;
    // Without a target the answer is false, the same as for one too far off. The limit itself is
    // outside: at a range of 5, a distance of exactly 5 does not count.
    return target && Vector3::Distance(controller.GetTransform().Position(), target->Position()) < range;
}

void HealthLowerThanDecision::Describe(TypeBuilder<HealthLowerThanDecision>& type) {
    type.Field("value", &HealthLowerThanDecision::value);
}
REGISTER_CLASS(HealthLowerThanDecision);

bool HealthLowerThanDecision::Decide(StateController& controller) const {
    return controller.m_HitEntity->GetHpStatus() < value;
}

REGISTER_CLASS(FullHealthDecision);

bool FullHealthDecision::Decide(StateController& controller) const {
    // Compared with a tolerance, since the share of health is a fraction that may miss 1 by a
    // rounding error.
    return !Math::Approximately(controller.m_HitEntity->GetHpStatus(), 1.0f);
}

void OnHitDecision::Describe(TypeBuilder<OnHitDecision>& type) {
    type.Field("timeInterval", &OnHitDecision::timeInterval);
}
REGISTER_CLASS(OnHitDecision);

bool OnHitDecision::Decide(StateController& controller) const {
    // Stays true for a while after the blow: hit at 10.0 with an interval of 0.2, he answers true
    // until 10.2.
    return Time::Now() - controller.m_HitEntity->m_LastHitTime < timeInterval;
}

void TimeOverStateDesition::Describe(TypeBuilder<TimeOverStateDesition>& type) {
    type.Field("time", &TimeOverStateDesition::time);
}
REGISTER_CLASS(TimeOverStateDesition);

bool TimeOverStateDesition::Decide(StateController& controller) const {
    // The controller sets this time back to zero at each change of state, so it measures the
    // present state only.
    return controller.stateTimeElapsed > time;
}

void LookDecision::Describe(TypeBuilder<LookDecision>& type) {
    type.Field("LookMask", &LookDecision::LookMask);
}
REGISTER_CLASS(LookDecision);

bool LookDecision::Decide(StateController& controller) const {
    const EnemyStats& stats = *controller.m_EnemyStats;
    const Ray gaze{controller.eyes->Position(), controller.eyes->Forward()};
    // A sphere in place of a thin ray lets him notice a hero slightly off the line of his gaze.
    const std::optional<RayHit> seen = Physics::SphereCast(gaze, stats.lookSphereCastRadius, stats.lookRange, LookMask);
    // Whatever else in the mask is hit instead hides the hero. The earlier target is left as it
    // is, so losing sight of him does not make the boss forget him.
    if (!seen || !seen->GetObject().HasTag("Player")) {
        return false;
    }
    controller.chaseTarget = seen->GetObject().GetTransform();
    return true;
}

REGISTER_CLASS(ScanDecision);

// He turns only in frames where this is asked; an earlier transition that leads away skips the
// turn as well. With a duration of 4 the answer becomes true once he has been 4 seconds in the
// state, whichever way he faces by then.
bool ScanDecision::Decide(StateController& controller) const {
    const EnemyStats& stats = *controller.m_EnemyStats;
    controller.m_Movment->SetStopped(true);
    controller.m_Movment->TurnTowards(controller.m_HitEntity->m_ChaserPosition,
                                      stats.searchingTurnSpeed * Time::Delta());
    return controller.CheckIfCountDownElapsed(stats.searchDuration);
}

REGISTER_CLASS(SelectPlayerTransformDecision);

void SelectPlayerTransformDecision::OfferPlayer(Transform& player) {
    // The hero waits, switched off, while the robot takes his place.
    if (!m_PlayerTransform || !m_PlayerTransform->GetObject().IsActive()) {
        m_PlayerTransform = player;
    }
}

// Hands over the transform even if its object is switched off by now; ActiveStateDecision is the
// one that tests for that. Until a player has been offered, the controller's target stays
// untouched.
bool SelectPlayerTransformDecision::Decide(StateController& controller) const {
    if (m_PlayerTransform) {
        controller.chaseTarget = m_PlayerTransform;
    }
    return static_cast<bool>(m_PlayerTransform);
}

void PlayerTransformTracker::Describe(TypeBuilder<PlayerTransformTracker>& type) {
    type.Field("m_Decision", &PlayerTransformTracker::m_Decision);
}
REGISTER_CLASS(PlayerTransformTracker);

}  // namespace Game::Mission::Boss
