/*
 * Opens windows that show a reward or an item for sale, giving each a function that lays out its
 * entries when its turn comes. The layouts share one buy button, so each withdraws the former
 * offer before it adds its own entries. The name in shownQwest links a window to the saved list of
 * unseen rewards: a quest's layout sets it, other layouts clear it, and closing the window strikes
 * that quest off the list.
 */
#include "game/quest/panels/QwestCompleteViewController.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Button.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/credits/BonusInfoPrimitive.h"
#include "game/core/utilities/StringsUtility.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/quest/QwestProfile.h"
#include "game/quest/rewards/UniversalReward.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItem.h"

using namespace Engine;

namespace Game::Quests {

void QwestCompleteViewController::Describe(TypeBuilder<QwestCompleteViewController>& type) {
    type.Inherits<RewardListView>();
    type.Field("m_InfoPrimitiveMessage", &QwestCompleteViewController::m_InfoPrimitiveMessage);
    type.Field("buyButton", &QwestCompleteViewController::buyButton);
}
REGISTER_CLASS(QwestCompleteViewController);

void QwestCompleteViewController::Show(const UniversalReward& reward) {
    if (reward.IsHaveReward()) {
        // The reward is captured as a copy, since the layout may run after the caller's own has
        // gone.
        Open([this, reward] {
            WithdrawOffer();
            ListRewards(reward);
            shownQwest.clear();
        });
    }
}

void QwestCompleteViewController::ShowQwestReward(const Qwest& quest) {
    ShowFor(quest, false);
}

void QwestCompleteViewController::ShowUnseenQwestReward(const Qwest& quest) {
    ShowFor(quest, true);
}

void QwestCompleteViewController::ShowFor(const Qwest& quest, bool isNamed) {
    if (!quest.Rewards.IsHaveReward()) {
        return;
    }
    Open([this, name = quest.Name, title = quest.QwestTitle, reward = quest.Rewards, isNamed] {
        WithdrawOffer();
        ListRewards(reward);
        if (isNamed) {
            AddEntry(*m_InfoPrimitiveMessage, title).GetTransform().SetAsFirstSibling();
        }
        // Set in the layout and not when the window is asked for, so that it names the quest on
        // show and not one still waiting.
        shownQwest = name;
    });
}

void QwestCompleteViewController::OnStart() {
    RewardListView::OnStart();
    if (!GameEventManager::HasInstance()) {
        return;
    }
    for (const std::string& name : QwestProfile::Unseen(QwestProfileList::UnseenRewards)) {
        const Ref<Qwest> quest = GameEventManager::Instance()->QuestNamed(name);
        if (quest && quest->Rewards.IsHaveReward()) {
            ShowUnseenQwestReward(*quest);
        } else {
            // Such a name opens no window, so no closing would ever strike it off, and it would be
            // looked up again at each start.
            QwestProfile::RecordSeen(QwestProfileList::UnseenRewards, name);
        }
    }
}

void QwestCompleteViewController::OnWindowClosed() {
    if (!shownQwest.empty()) {
        QwestProfile::RecordSeen(QwestProfileList::UnseenRewards, shownQwest);
        shownQwest.clear();
    }
}

void QwestCompleteViewController::ShowBuyItemPanel(const std::string& text, BuyItemReward& offer) {
    if (!offer.IsHaveBuyReward()) {
        return;
    }
    // The price must be renewed before the offer is copied below: the layout compares that copy's
    // price with the wallet and prints it.
    offer.UpdatePrice();
    Open([this, text, offer] { ListOffer(text, offer); });
}

void QwestCompleteViewController::ListOffer(const std::string& text, const BuyItemReward& offer) {
    shownQwest.clear();
    WithdrawOffer();
    ClearEntries();
    AddEntry(*m_InfoPrimitiveMessage, text);
    AddItemEntry(*offer.OfferedItem());
    // Ownership is tested before money, so that the player is not told he lacks money for what he
    // owns. Only a price above the wallet is refused: 500 with 500 in hand can still be bought.
    if (Shop::ShopManager::BoughtAlredy(offer.OfferedItem())) {
        AddEntry(*m_InfoPrimitiveMessage, "Looks like you have bought it already");
    } else if (offer.price > Character::PlayerInfoManager::Money()) {
        AddEntry(*m_InfoPrimitiveMessage, "You have not enough money, man!");
    } else {
        AddEntry(*m_InfoPrimitiveMessage,
                 fmt::format("The price is {}. Wanna buy it?", StringsUtility::FormatNumber(offer.price)));
        buyButton->GetObject().SetActive(true);
        buyButton->Clicked.Connect(this, [this, offer] {
            WithdrawOffer();
            offer.BuyItem();
        });
    }
}

// Hiding the button is not enough: a connection left from an earlier offer would answer the next
// offer's click as well.
void QwestCompleteViewController::WithdrawOffer() {
    buyButton->Clicked.DisconnectAll(this);
    buyButton->GetObject().SetActive(false);
}

}  // namespace Game::Quests
