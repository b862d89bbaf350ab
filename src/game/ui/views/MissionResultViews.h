#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
class Sprite;
}  // namespace Engine

namespace Game::Mission {

/// Tells which mission has been lost.
class DefeatMissionView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DefeatMissionView>& type);

    Engine::Ref<Engine::Picture> m_Icon;
    Engine::Ref<Engine::Label> m_TitleLabel;
    Engine::Ref<Engine::Label> m_DefinitionLabel;
    Engine::Ref<Engine::Label> m_ObjectiveLabel;

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void SetTitle(const std::string& text);
    void SetDefinition(const std::string& text);
    void SetObjective(const std::string& text);
};

/// One line of a mission's reward.
class RewardView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RewardView>& type);

    Engine::Ref<Engine::Picture> m_Icon;
    Engine::Ref<Engine::Label> m_Label;

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void SetIcon(Engine::Ref<Engine::Sprite> icon, Engine::Color color);
    void SetLabel(const std::string& text);
};

class MissionConfigBase;

/// Which amount a reward's row writes: the one that the mission's card promises, or the one that reached the wallet.
enum class RewardAmount { Promised, Paid };

/// One row of `row` under `holder` for each of the mission's rewards, in place of the rows that stood there.
void ShowRewardRows(Engine::Transform& holder, RewardView& row, const MissionConfigBase& mission, RewardAmount amount);

}  // namespace Game::Mission
