/*
 * Runs a boss's graph frame by frame and keeps what its parts share. SetupAI must come first: it
 * takes the way points, picks the start state and switches the navigation agent on. After that
 * each frame updates the current state, whose actions and decisions read and change this
 * controller, and moves to the state that comes back, if there is one.
 */
#include "game/mission/boss/mind/StateController.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Essentials.h"
#include "game/mission/boss/BossHitEntity.h"
#include "game/mission/boss/BossMovment.h"
#include "game/mission/boss/attacks/BossShooting.h"
#include "game/mission/boss/mind/AIGraph.h"

using namespace Engine;

namespace Game::Mission::Boss {

void EnemyStats::Describe(TypeBuilder<EnemyStats>& type) {
    type.Field("moveSpeed", &EnemyStats::moveSpeed);
    type.Field("lookRange", &EnemyStats::lookRange);
    type.Field("lookSphereCastRadius", &EnemyStats::lookSphereCastRadius);
    type.Field("searchDuration", &EnemyStats::searchDuration);
    type.Field("searchingTurnSpeed", &EnemyStats::searchingTurnSpeed);
}
REGISTER_CLASS(EnemyStats);

void StateController::Describe(TypeBuilder<StateController>& type) {
    type.Field("m_AiGragh", &StateController::m_AiGragh);
    type.Field("eyes", &StateController::eyes);
    type.Field("m_EnemyStats", &StateController::m_EnemyStats);
    type.Field("m_HitEntity", &StateController::m_HitEntity);
    type.Field("m_Movment", &StateController::m_Movment);
    type.Field("m_Shooting", &StateController::m_Shooting);
    type.State("stateTimeElapsed", &StateController::stateTimeElapsed);
    type.State("chaseTarget", &StateController::chaseTarget);
    type.State("nextWayPoint", &StateController::nextWayPoint);
    type.Method("Halt", &StateController::Halt);
    type.Property("StateName", [](const StateController& controller) {
        // Empty until the first SetupAI that activates him. Halting keeps the state, so its name
        // can still be read afterwards.
        return controller.currentState ? controller.currentState->name : std::string();
    });
}
REGISTER_CLASS(StateController);

void StateController::SetupAI(bool isActive, const List<MissionPoint>& wayPoints) {
    // Halt passes this same list, so here it may be assigned to itself.
    m_WayPoints = wayPoints;
    aiActive = isActive;
    if (isActive) {
        // Throws if the graph has no state of that name, before the agent is given its speed or
        // enabled.
        currentState = m_AiGragh->StateNamed(m_AiGragh->m_StartState);
        m_Movment->m_Agent->Speed = m_EnemyStats->moveSpeed;
    }
    m_Movment->m_Agent->SetEnabled(isActive);
}

void StateController::OnFrame() {
    if (!aiActive || !currentState) {
        return;
    }
    // Added before the update, so the decisions count the present frame too: in frames of 0.02
    // seconds, a new state's first update sees 0.02, not 0.
    stateTimeElapsed += Time::Delta();
    // None means staying. A state that leads to itself does come back here, and its time starts
    // again.
    if (const Ref<State> next = currentState->Update(*this)) {
        currentState = next;
        stateTimeElapsed = 0.0f;
    }
}

}  // namespace Game::Mission::Boss
