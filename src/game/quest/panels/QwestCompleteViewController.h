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
    /// The offer's entries, and its buy button when the player can pay: laid out as the window's turn comes, so that
    /// what it says of the wallet and of what is owned holds when it is read.
    void ListOffer(const std::string& text, const BuyItemReward& offer);
    void WithdrawOffer();
};

}  // namespace Game::Quests
