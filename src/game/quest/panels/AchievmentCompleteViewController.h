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

    /// Does nothing for an empty reward. The icon may be none.
    void Show(Engine::Ref<Engine::Sprite> icon, const std::string& name, const UniversalReward& reward);
};

}  // namespace Game::Quests
