#pragma once

#include "engine/scene/Component.h"
#include "game/core/popups/RewardInfo.h"

namespace Engine {
class Label;
}

namespace Game {

/// A cell that shows one reward: its currency's icon and its amount.
class ItemReward final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ItemReward>& type);

    RewardInfo rewardInfo;
    Engine::Ref<Engine::SceneObject> objIconGem;
    Engine::Ref<Engine::SceneObject> objIconCoin;
    Engine::Ref<Engine::Label> txtNumber;

    void Init(const RewardInfo& reward);

    /// Puts it at its parent's origin, at full size.
    void SetDefault();

    /// "Money: +500", with the amount coloured.
    static std::string CaptionOf(const RewardInfo& reward);
};

}  // namespace Game
