#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
}  // namespace Engine

namespace Game::Mission {

class MissionManagerVariables;
class RewardView;

/// The moment of a boss's fall: which mission was won and what it paid, shown from the mission's own record each time
/// the panel opens, with any bonus of the player's that the wallet received on top of what the card promised. It asks
/// nothing of the player; the mission closes it as it takes him back to the city.
class MissionCompleteView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MissionCompleteView>& type);

    Engine::Ref<MissionManagerVariables> m_Manager;
    Engine::Ref<Engine::Picture> m_Icon;
    Engine::Ref<Engine::Label> m_TitleLabel;        ///< the mission's title, as the boss's bar shows it
    Engine::Ref<Engine::Transform> m_RewardHolder;  ///< one row of `m_RewardViewObject` for each reward
    Engine::Ref<RewardView> m_RewardViewObject;

protected:
    void OnEnable() override;
};

}  // namespace Game::Mission
