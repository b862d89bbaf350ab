#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "game/mission/MissionPoint.h"

namespace Game::Mission::Boss {

class AIGraph;
class BossHitEntity;
class BossMovment;
class BossShooting;
class State;

/// A boss's pace and senses.
class EnemyStats final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<EnemyStats>& type);

    float moveSpeed = 1.0f;             ///< metres a second
    float lookRange = 40.0f;            ///< metres
    float lookSphereCastRadius = 1.0f;  ///< metres
    float searchDuration = 4.0f;        ///< seconds
    float searchingTurnSpeed = 120.0f;  ///< radians a second
};

/// Runs a boss's graph, and holds what its actions and decisions work on.
class StateController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StateController>& type);

    Engine::Ref<AIGraph> m_AiGragh;
    Engine::Ref<Engine::Transform> eyes;  ///< he looks, and fires volleys, from here
    Engine::Ref<EnemyStats> m_EnemyStats;
    Engine::Ref<BossHitEntity> m_HitEntity;
    Engine::Ref<BossMovment> m_Movment;
    Engine::Ref<BossShooting> m_Shooting;

    Engine::Ref<State> currentState;
    float stateTimeElapsed = 0.0f;
    Engine::Ref<Engine::Transform> chaseTarget;  ///< none until a decision has found one
    Engine::List<MissionPoint> m_WayPoints;
    int nextWayPoint = 0;

    void SetupAI(bool isActive, const Engine::List<MissionPoint>& wayPoints);

    /// Stops him where he stands, for good.
    void Halt() { SetupAI(false, m_WayPoints); }
    bool CheckIfCountDownElapsed(float duration) const { return stateTimeElapsed >= duration; }

protected:
    void OnFrame() override;

private:
    bool aiActive = false;
};

}  // namespace Game::Mission::Boss
