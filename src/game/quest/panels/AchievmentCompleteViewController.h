#pragma once

#include "game/quest/panels/RewardListView.h"

namespace Engine {
class Label;
class Picture;
class Sprite;
}  // namespace Engine

namespace Game::Quests {

/// Announces an achievement with its reward.
class AchievmentCompleteViewController final : public RewardListView {
public:
    static void Describe(Engine::TypeBuilder<AchievmentCompleteViewController>& type);

    Engine::Ref<Engine::Picture> m_AchieveIcon;
    Engine::Ref<Engine::Label> m_AchieveName;

    /// Does nothing for an empty reward. The icon may be none. Until the window is closed the achievement is kept as
    /// one whose reward is unseen.
    void Show(Engine::Ref<Engine::Sprite> icon, const std::string& name, const UniversalReward& reward);

protected:
    /// Shows again the windows that an earlier game left unseen.
    void OnStart() override;
    void OnWindowClosed() override;

private:
    std::string shownAchievement;  ///< the name of the achievement that the window shows, or empty
};

}  // namespace Game::Quests
