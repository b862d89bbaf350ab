#pragma once

#include "game/quest/panels/RewardListView.h"
#include "game/quest/rewards/BuyItemReward.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Game::Quests {

/// Shows a completed quest's reward, or the offer that a spontaneous quest ends in.
class QwestCompleteViewController final : public RewardListView {
public:
    static void Describe(Engine::TypeBuilder<QwestCompleteViewController>& type);

    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveMessage;
    Engine::Ref<Engine::Button> buyButton;  ///< shown only with an offer that the player can take

    /// Does nothing for an empty reward.
    void Show(const UniversalReward& reward);

    /// Does nothing when there is no item to offer.
    void ShowBuyItemPanel(const std::string& text, BuyItemReward& offer);

private:
    void WithdrawOffer();
};

}  // namespace Game::Quests
