/*
 * Takes the player through a boss mission on screen: the offer, the wait, the fight, and its
 * defeat or completion. The manager's events and the panels' buttons call the handlers, which read
 * the current mission and boss from the shared variables, so those must be set before an event is
 * raised. At most one of the four panels is shown at a time, and the offer and the defeat hold the
 * game paused until a button releases it. The fight's HUD is switched separately, since it must go
 * as soon as the hero falls, while the mission itself ends later.
 */
#include "game/mission/views/MissionViewController.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/PlayerDieManager.h"
#include "game/mission/MissionConfigBase.h"
#include "game/mission/MissionManager.h"
#include "game/mission/MissionManagerVariables.h"
#include "game/mission/boss/BossHitEntity.h"
#include "game/mission/boss/BossManager.h"
#include "game/mission/views/StartMissionView.h"
#include "game/ui/views/BossView.h"
#include "game/ui/views/MissionResultViews.h"

using namespace Engine;

namespace Game::Mission {

namespace {

// A template because the start view and the defeat view are filled alike; any view with these four
// setters will do.
template <class View>
void Present(const MissionConfigBase& mission, View& view) {
    view.SetIcon(mission.Icon());
    view.SetTitle(mission.Title());
    view.SetDefinition(mission.Definition());
    view.SetObjective(mission.Objective());
}

}  // namespace

void MissionViewController::Describe(TypeBuilder<MissionViewController>& type) {
    type.Inherits<PausingView>();
    type.Field("m_Manager", &MissionViewController::m_Manager);
    type.Field("m_StartMissionView", &MissionViewController::m_StartMissionView);
    type.Field("m_DefeatMissionView", &MissionViewController::m_DefeatMissionView);
    type.Field("m_WaitPanel", &MissionViewController::m_WaitPanel);
    type.Field("m_CompletePanel", &MissionViewController::m_CompletePanel);
    type.Field("m_BossHpBar", &MissionViewController::m_BossHpBar);
    type.Field("m_RewardViewObject", &MissionViewController::m_RewardViewObject);
    type.Field("m_EnabledOnStart", &MissionViewController::m_EnabledOnStart);
    type.Field("m_DisabledOnStart", &MissionViewController::m_DisabledOnStart);
    type.Method("MissionSelectedHandler", &MissionViewController::MissionSelectedHandler);
    type.Method("MissionStartedHandler", &MissionViewController::MissionStartedHandler);
    type.Method("MissionDefeatHandler", &MissionViewController::MissionDefeatHandler);
    type.Method("MissionCompleteHandler", &MissionViewController::MissionCompleteHandler);
    type.Method("MissionEndedHandler", &MissionViewController::MissionEndedHandler);
    type.Method("Confirm", &MissionViewController::Confirm);
    type.Method("Reject", &MissionViewController::Reject);
    type.Method("ConfirmRestartMission", &MissionViewController::ConfirmRestartMission);
    type.Method("RejectRestartMission", &MissionViewController::RejectRestartMission);
}
REGISTER_CLASS(MissionViewController);

void MissionViewController::OnStart() {
    // Without a death manager there is nothing to listen to, and the HUD then waits for the end of
    // the mission.
    if (const Ref<Character::PlayerDieManager> deaths = Character::PlayerDieManager::Instance()) {
        deaths->PlayerDiedEvent.Connect(this, [this](float) { HeroDiedHandler(); });
    }
}

void MissionViewController::HeroDiedHandler() {
    // The defeat itself is told only at the end of the death's sequence, with the hero back in the city. Until the
    // mission ends he lies in the arena, so what points away from the fight stays hidden.
    if (m_Manager->Instance && m_Manager->Instance->State() == MissionState::Playing) {
        ShowFightControls(false);
    }
}

// Also reached from the defeat view through ConfirmRestartMission, so a restart goes through the
// same offer, with its rewards, and has to be confirmed again.
void MissionViewController::MissionSelectedHandler() {
    const MissionConfigBase& mission = *m_Manager->m_CurrentMission;
    Present(mission, *m_StartMissionView);
    ShowRewardRows(*m_StartMissionView->m_RewardHolder, *m_RewardViewObject, mission, RewardAmount::Promised);
    ShowOnly(m_StartMissionView->GetObject());
    HoldPause();
}

// The manager is told last. Should it raise its next event at once, that handler's panel stays up;
// the wait panel, if shown after the call, would cover it over.
void MissionViewController::Confirm() {
    ReleasePause();
    ShowOnly(m_WaitPanel);
    m_Manager->Instance->UserConfirmMission();
}

void MissionViewController::Reject() {
    ReleasePause();
    // Closed before the manager hears of it, for the same reason as in Confirm.
    ShowOnly(nullptr);
    m_Manager->Instance->UserRejectMission();
}

void MissionViewController::MissionStartedHandler() {
    // Takes down the wait panel that Confirm put up.
    ShowOnly(nullptr);
    const Ref<Boss::BossManager> boss = m_Manager->m_CurrentBoss;
    m_BossHpBar->SetIcon(m_Manager->m_CurrentMission->Icon());
    m_BossHpBar->SetLabel(Text::ToUpper(m_Manager->m_CurrentMission->Title()));
    // Set once by hand, because the event below comes only with damage and the bar would otherwise
    // keep its last value until the first hit.
    m_BossHpBar->SetSliderValue(boss->GetHpStatus());
    // Holds on to this fight's boss and does not look up m_CurrentBoss again, so a blow is always
    // shown with the health of the boss who took it.
    boss->m_HitEntity->DamageEvent.Connect(this, [this, boss] { m_BossHpBar->SetSliderValue(boss->GetHpStatus()); });
    SwitchHud(true);
}

// Shows the same texts as the offer but no reward rows. The pause lasts until the player answers.
void MissionViewController::MissionDefeatHandler() {
    Present(*m_Manager->m_CurrentMission, *m_DefeatMissionView);
    ShowOnly(m_DefeatMissionView->GetObject());
    HoldPause();
}

// Only closes the view and lets the game run on; unlike Reject, it tells the manager nothing.
void MissionViewController::RejectRestartMission() {
    ShowOnly(nullptr);
    ReleasePause();
}

void MissionViewController::MissionEndedHandler() {
    // Only this panel is closed, so a defeat view that is open at that moment stays until its
    // button is pressed.
    m_CompletePanel->SetActive(false);
    SwitchHud(false);
}

void MissionViewController::ShowOnly(Ref<SceneObject> shown) const {
    const Ref<SceneObject> panels[] = {m_StartMissionView->GetObject(), m_DefeatMissionView->GetObject(), m_WaitPanel,
                                       m_CompletePanel};
    for (const Ref<SceneObject>& panel : panels) {
        // Each panel is set, shown or not, so the caller need not know which one was up. For
        // m_WaitPanel the four get false, false, true, false; with none given, no panel matches
        // and all are hidden.
        panel->SetActive(panel == shown);
    }
}

void MissionViewController::SwitchHud(bool isFighting) const {
    ShowFightControls(isFighting);
    for (const Ref<SceneObject>& object : m_DisabledOnStart) {
        // The opposite of the fight's controls: hidden when it begins, back when it ends.
        object->SetActive(!isFighting);
    }
}

void MissionViewController::ShowFightControls(bool isShown) const {
    m_BossHpBar->GetObject().SetActive(isShown);
    for (const Ref<SceneObject>& object : m_EnabledOnStart) {
        object->SetActive(isShown);
    }
}

}  // namespace Game::Mission
