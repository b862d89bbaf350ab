#pragma once

#include "engine/scene/Component.h"

namespace Game::Events {
class GameEvent;
}  // namespace Game::Events

namespace Game::MiniMap2 {
class MarkForMiniMap;
}  // namespace Game::MiniMap2

namespace Game::Mission {

class MissionConfigBase;
class MissionList;
class MissionManagerVariables;
class TriggerPoint;
struct MissionPoint;

enum class MissionState { Inactive, TimedTransition, StartUp, Preplay, Playing, End };

/// Runs the boss missions. Each has a start in the city; it takes the hero to a level that is loaded beside the city,
/// and brings him back with the rewards when the boss has fallen.
class MissionManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MissionManager>& type);

    Engine::Ref<Events::GameEvent> OnMissionSelected;  ///< the player is to be asked
    Engine::Ref<Events::GameEvent> OnMissionStarted;
    Engine::Ref<Events::GameEvent> OnMissionComplete;
    Engine::Ref<Events::GameEvent> OnMissionDefeate;
    Engine::Ref<Events::GameEvent> OnMissionEnded;  ///< after either outcome

    Engine::Ref<MiniMap2::MarkForMiniMap> m_MarkObject;  ///< the template of a start's mark
    Engine::Ref<TriggerPoint> m_TriggerPointObject;      ///< and of its trigger
    Engine::Ref<Engine::Transform> m_MarkHolder;
    Engine::Ref<Engine::Transform> m_TriggerHolder;
    Engine::Ref<MissionList> m_MissionsConfigs;
    Engine::Ref<MissionManagerVariables> m_Variables;
    Engine::Ref<Engine::SceneObject> m_TeleportPlatform;  ///< carries the hero until the level has loaded

    MissionState State() const { return m_State; }
    bool MissionInactive() const { return m_State == MissionState::Inactive; }
    void SetTimedTransition(MissionState nextState, float seconds);

    void PlayerStartMissionTriggerHandler(int missionIndex);

    // Either answer arms the start again once the hero has left it.
    void UserConfirmMission();
    void UserRejectMission();

    /// A defeat, if the fight is on.
    void UserDieHadler();

    /// Pays the rewards and takes the hero home. From here on the mission cannot be lost.
    void MissionComplete();
    void MissionDefeat();
    void MissionCompleteHandler() { MissionComplete(); }
    void MissionDefeatHandler() { MissionDefeat(); }

protected:
    void OnStart() override;
    void OnFrame() override { HandleStateMachine(); }

private:
    void AddStartPoint(int missionIndex);
    void HandleStateMachine();
    void EnterLevel();
    void LoadLevel();
    void SpawnBoss();
    void LeaveLevel();
    void DestroyBoss();
    Engine::Routine RearmStart(Engine::Ref<TriggerPoint> start);
    Engine::Routine Celebrate();
    MissionConfigBase& Current() const;

    MissionState m_State = MissionState::Inactive;
    MissionState m_NextState = MissionState::Inactive;
    float m_TransitionTime = 0.0f;
    std::string m_CurrenScene;  ///< the level last loaded
    bool isWon = false;
};

}  // namespace Game::Mission
