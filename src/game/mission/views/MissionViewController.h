#pragma once

#include "game/dialog/PausingView.h"

namespace Game::Mission {

class BossView;
class DefeatMissionView;
class MissionManagerVariables;
class RewardView;
class StartMissionView;

/// Shows the panels of a boss mission as it goes. Content binds the manager's five events to the handlers.
class MissionViewController final : public PausingView {
public:
    static void Describe(Engine::TypeBuilder<MissionViewController>& type);

    Engine::Ref<MissionManagerVariables> m_Manager;
    Engine::Ref<StartMissionView> m_StartMissionView;
    Engine::Ref<DefeatMissionView> m_DefeatMissionView;
    Engine::Ref<Engine::SceneObject> m_WaitPanel;
    Engine::Ref<Engine::SceneObject> m_CompletePanel;
    Engine::Ref<BossView> m_BossHpBar;
    Engine::Ref<RewardView> m_RewardViewObject;                        ///< the template of a reward's row
    Engine::List<Engine::Ref<Engine::SceneObject>> m_EnabledOnStart;   ///< shown only during the fight
    Engine::List<Engine::Ref<Engine::SceneObject>> m_DisabledOnStart;  ///< hidden during it

    void MissionSelectedHandler();
    void MissionStartedHandler();
    void MissionDefeatHandler();
    void MissionCompleteHandler() { ShowOnly(m_CompletePanel); }
    void MissionEndedHandler();

    // The buttons of the start view, and of the defeat view.
    void Confirm();
    void Reject();
    void ConfirmRestartMission() { MissionSelectedHandler(); }
    void RejectRestartMission();

private:
    void OnStart() override;
    /// A hero who falls in the fight has lost it: the boss's bar goes with him, not once his revival is over.
    void HeroDiedHandler();

    /// Of the four panels; none hides them all.
    void ShowOnly(Engine::Ref<Engine::SceneObject> shown) const;
    /// The fight's HUD in, and what points away from it out; or the other way round.
    void SwitchHud(bool isFighting) const;
    /// The boss's bar and the fight's own buttons.
    void ShowFightControls(bool isShown) const;
};

}  // namespace Game::Mission
