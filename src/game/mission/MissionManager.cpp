/*
 * Takes the player through one mission at a time, from a start point in the city to the boss's
 * level and back. A start trigger selects the mission and raises an event; the confirmation sets
 * StartUp, and the state machine goes on from there through timed pauses to Playing. A win runs
 * the Celebrate routine, which leads to End after a pause, while a defeat goes to End directly.
 * The selected mission, its config and the boss are kept in m_Variables, which the handlers, the
 * state machine and the routines all read.
 */
#include "game/mission/MissionManager.h"

#include "engine/scene/Essentials.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/core/events/GameEvent.h"
#include "game/mission/MissionConfigBase.h"
#include "game/mission/MissionManagerVariables.h"
#include "game/mission/MissionReward.h"
#include "game/mission/TriggerPoint.h"
#include "game/mission/boss/BossHitEntity.h"
#include "game/mission/boss/BossManager.h"
#include "game/ui/map/MarkForMiniMap.h"
#include "game/ui/map/MarkMiniMapConfig.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Mission {

namespace {

constexpr float ArrivalSeconds = 3.0f;
constexpr float PreplaySeconds = 1.0f;
constexpr float DepartureSeconds = 3.0f;

void TeleportHeroTo(const MissionPoint& point) {
    Character::PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(point.position, point.rotation);
}

}  // namespace

void MissionManager::Describe(TypeBuilder<MissionManager>& type) {
    type.Field("OnMissionSelected", &MissionManager::OnMissionSelected);
    type.Field("OnMissionStarted", &MissionManager::OnMissionStarted);
    type.Field("OnMissionComplete", &MissionManager::OnMissionComplete);
    type.Field("OnMissionDefeate", &MissionManager::OnMissionDefeate);
    type.Field("OnMissionEnded", &MissionManager::OnMissionEnded);
    type.Field("m_MarkObject", &MissionManager::m_MarkObject);
    type.Field("m_TriggerPointObject", &MissionManager::m_TriggerPointObject);
    type.Field("m_MarkHolder", &MissionManager::m_MarkHolder);
    type.Field("m_TriggerHolder", &MissionManager::m_TriggerHolder);
    type.Field("m_MissionsConfigs", &MissionManager::m_MissionsConfigs);
    type.Field("m_Variables", &MissionManager::m_Variables);
    type.Field("m_TeleportPlatform", &MissionManager::m_TeleportPlatform);
    type.Property("State", &MissionManager::State);
    type.Method("UserConfirmMission", &MissionManager::UserConfirmMission);
    type.Method("UserRejectMission", &MissionManager::UserRejectMission);
    type.Method("UserDieHadler", &MissionManager::UserDieHadler);
    type.Method("MissionDefeat", &MissionManager::MissionDefeat);
    type.Method("MissionDefeatHandler", &MissionManager::MissionDefeatHandler);
}
REGISTER_CLASS(MissionManager);

void MissionManager::OnStart() {
    m_Variables->Instance = this;
    m_Variables->Clear();
    // Entries are added in the order of the configs, after the list was cleared, so one index
    // serves both lists. The trigger handler and the rearming rely on that.
    for (int index = 0; index < m_MissionsConfigs->Count(); ++index) {
        AddStartPoint(index);
    }
    if (m_MissionsConfigs->Count() > 0) {
        // Gives Current something to refer to before the player has selected a mission.
        m_Variables->m_CurrentMission = m_MissionsConfigs->Item(0);
    }
}

void MissionManager::AddStartPoint(int missionIndex) {
    const Ref<MissionConfigBase> config = m_MissionsConfigs->Item(missionIndex);
    const auto& [position, rotation] = config->StartPosition();
    MiniMap2::MarkForMiniMap& mark = Instantiate(*m_MarkObject, position, rotation, m_MarkHolder);
    mark.Setup(config->MarkMapConfig());
    mark.GetObject().SetName(config->missionId + "Mark");
    TriggerPoint& trigger = Instantiate(*m_TriggerPointObject, position, rotation, m_TriggerHolder);
    trigger.GetObject().SetName(config->missionId);
    // Each trigger carries its index, from which the handler finds both the config and the trigger
    // itself.
    trigger.m_OnCharacterEnter.Connect(this, [this, missionIndex] { PlayerStartMissionTriggerHandler(missionIndex); });
    m_Variables->Add({config, mark, trigger});
}

MissionConfigBase& MissionManager::Current() const {
    return *m_Variables->m_CurrentMission;
}

void MissionManager::PlayerStartMissionTriggerHandler(int missionIndex) {
    if (!MissionInactive()) {
        // The last mission has not been cleared away yet.
        StartRoutine(RearmStart((*m_Variables)[missionIndex].startPointTrigger));
        return;
    }
    m_Variables->m_SelectedMission = missionIndex;
    m_Variables->m_CurrentMission = m_MissionsConfigs->Item(missionIndex);
    // Raised last, so that listeners already find the selected mission in m_Variables.
    OnMissionSelected->Raise();
}

void MissionManager::UserRejectMission() {
    // The state is left as it is; the start point just has to become usable again once the player
    // has walked off.
    StartRoutine(RearmStart((*m_Variables)[m_Variables->m_SelectedMission].startPointTrigger));
}

void MissionManager::UserConfirmMission() {
    // The wait begins while the hero still stands at the start, and ends after the teleport has
    // taken him far enough away. The level itself is entered when the state machine next runs.
    StartRoutine(RearmStart((*m_Variables)[m_Variables->m_SelectedMission].startPointTrigger));
    m_State = MissionState::StartUp;
}

// Resets a start point once the hero is clear of it. He is checked once a second, the first time
// after a full second, and at a distance of exactly 5 he still counts as near. Resetting the
// trigger under his feet could select the mission again at once.
Routine MissionManager::RearmStart(Ref<TriggerPoint> start) {
    constexpr float CheckSeconds = 1.0f;
    constexpr float ClearDistance = 5.0f;
    const Vector3 position = start->GetTransform().Position();
    const Ref<Character::PlayerInteractionsManager> hero = Character::PlayerInteractionsManager::Instance();
    do {
        co_await Seconds(CheckSeconds);
    } while (Vector3::Distance(hero->GetPlayerPosition(), position) <= ClearDistance);
    start->Reset();
}

// Waits the given seconds before the next state. There is one slot for it, so a second call
// replaces a transition that is still pending.
void MissionManager::SetTimedTransition(MissionState nextState, float seconds) {
    m_State = MissionState::TimedTransition;
    m_NextState = nextState;
    m_TransitionTime = seconds;
}

void MissionManager::HandleStateMachine() {
    switch (m_State) {
        case MissionState::TimedTransition:
            m_TransitionTime -= Time::Delta();
            if (m_TransitionTime <= 0.0f) {
                // The new state is acted on in the next call, since the switch has already been
                // entered for this one.
                m_State = m_NextState;
            }
            break;
        case MissionState::StartUp:
            EnterLevel();
            // Replaces StartUp, so the level is entered once per confirmation.
            SetTimedTransition(MissionState::Preplay, ArrivalSeconds);
            break;
        case MissionState::Preplay:
            // The transition is set before the event is raised, so a listener that changes the
            // state is not overruled afterwards. End keeps the same order, and its listeners
            // already see the mission as inactive.
            SetTimedTransition(MissionState::Playing, PreplaySeconds);
            OnMissionStarted->Raise();
            break;
        case MissionState::End:
            LeaveLevel();
            m_State = MissionState::Inactive;
            OnMissionEnded->Raise();
            break;
        case MissionState::Inactive:
        case MissionState::Playing:
            break;
    }
}

void MissionManager::EnterLevel() {
    // MissionComplete and MissionDefeat both test this, so a win from the last mission must not
    // carry over.
    isWon = false;
    // The platform is placed and switched on before the hero is moved to the same point, and the
    // level is loaded after that. His footing thus does not depend on the scene being ready.
    m_TeleportPlatform->GetTransform().SetPosition(Current().TeleportPosition().position);
    m_TeleportPlatform->SetActive(true);
    TeleportHeroTo(Current().TeleportPosition());
    LoadLevel();
    SpawnBoss();
}

void MissionManager::LoadLevel() {
    if (Scenes::IsLoaded(Current().SceneName())) {
        Log::Error("Last Mission level not unload!!! Fix TI!!!!!");
        return;
    }
    // The name is kept because LeaveLevel unloads by it and not by the current config. The
    // additive mode leaves the scenes already loaded in place.
    m_CurrenScene = Current().SceneName();
    Scenes::Load(m_CurrenScene, LoadMode::Additive);
}

void MissionManager::SpawnBoss() {
    // Clears away a boss left from an earlier mission before the reference to him is overwritten.
    DestroyBoss();
    const auto& [position, rotation] = Current().BossSpawnPosition();
    Boss::BossManager& boss = Instantiate(*Current().BossObject(), position, rotation);
    m_Variables->m_CurrentBoss = boss;
    boss.Setup(Current().m_LevelPoints);
    boss.m_HitEntity->DiedEvent.Connect(this, &MissionManager::MissionCompleteHandler);
}

void MissionManager::DestroyBoss() {
    if (m_Variables->m_CurrentBoss) {
        Destroy(m_Variables->m_CurrentBoss->GetObject());
    }
}

void MissionManager::LeaveLevel() {
    DestroyBoss();
    m_TeleportPlatform->SetActive(false);
    // The level may not be loaded at this point, and then there is nothing to unload.
    if (Scenes::IsLoaded(m_CurrenScene)) {
        Scenes::Unload(m_CurrenScene);
    }
}

void MissionManager::MissionComplete() {
    // The first call alone starts the celebration, so the rewards are paid once. Setting the flag
    // also shuts out a defeat from here on.
    if (!std::exchange(isWon, true)) {
        StartRoutine(Celebrate());
    }
}

// Pays the rewards at once, then announces them at intervals and sends the hero back. With two
// rewards, the completion event comes after 2 + 3 = 5 seconds, the teleport after 6 and End after
// 9. The current mission is read again after the waits, so it must stay the same until the routine
// is done.
Routine MissionManager::Celebrate() {
    constexpr float SecondsAReward = 1.0f;
    constexpr float SecondsToAnnouncement = 3.0f;
    constexpr float SecondsToTeleport = 1.0f;
    // The count that says the mission was won and what it pays are one write; only the lines come one by one.
    Preferences::Group([this] {
        Current().IncreaseComleteCount();
        for (const Ref<MissionReward>& reward : Current().m_RewardList) {
            reward->Award();
        }
    });
    // A second pass over the rewards, since the callback above is a plain function and cannot wait
    // between them.
    for (const Ref<MissionReward>& reward : Current().m_RewardList) {
        reward->Announce();
        co_await Seconds(SecondsAReward);
    }
    co_await Seconds(SecondsToAnnouncement);
    OnMissionComplete->Raise();
    co_await Seconds(SecondsToTeleport);
    TeleportHeroTo(Current().ExitPosition());
    // Until this line the routine leaves the state alone, so the mission still counts as running
    // during the celebration.
    SetTimedTransition(MissionState::End, DepartureSeconds);
}

void MissionManager::UserDieHadler() {
    // A death during the arrival or the departure does not count as a defeat.
    if (m_State == MissionState::Playing) {
        MissionDefeat();
    }
}

void MissionManager::MissionDefeat() {
    // After a win, the hero's death changes nothing, even though the state can still be Playing
    // while the rewards are announced. Otherwise End is set without a pause, and the level is left
    // when the state machine next runs.
    if (!isWon) {
        m_State = MissionState::End;
        OnMissionDefeate->Raise();
    }
}

}  // namespace Game::Mission
