#pragma once

#include "game/quest/panels/RewardListView.h"
#include "game/quest/rewards/BuyItemReward.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Game::Quests {

class Qwest;

/// Shows a completed quest's reward, or the offer that a spontaneous quest ends in.
class QwestCompleteViewController final : public RewardListView {
public:
    static void Describe(Engine::TypeBuilder<QwestCompleteViewController>& type);

    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveMessage;
    Engine::Ref<Engine::Button> buyButton;  ///< shown only with an offer that the player can take

    /// Does nothing for an empty reward.
    void Show(const UniversalReward& reward);

    /// The reward of a quest just done. The quest is kept as one whose reward is unseen until its window is closed.
    void ShowQwestReward(const Qwest& quest);

    /// The window of a quest that paid in a game that ended before the window was closed. It names the quest, as it
    /// comes with nothing else to say what it is for.
    void ShowUnseenQwestReward(const Qwest& quest);

    /// Does nothing when there is no item to offer.
    void ShowBuyItemPanel(const std::string& text, BuyItemReward& offer);

protected:
    /// Shows again the windows that an earlier game left unseen.
    void OnStart() override;
    void OnWindowClosed() override;

private:
    void ShowFor(const Qwest& quest, bool isNamed);

    /// The offer's entries, and its buy button when the player can pay: laid out as the window's turn comes, so that
    /// what it says of the wallet and of what is owned holds when it is read.
    void ListOffer(const std::string& text, const BuyItemReward& offer);
    void WithdrawOffer();

    std::string shownQwest;  ///< the quest whose reward the window shows, or empty
};

}  // namespace Game::Quests
