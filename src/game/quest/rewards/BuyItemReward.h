#pragma once

#include "engine/base/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game::Quests {

/// The offer at the end of a spontaneous quest: the car or weapon that it lent, at a discount.
struct BuyItemReward {
    static void Describe(Engine::TypeBuilder<BuyItemReward>& type);

    bool isBuyRewardActive = false;
    bool rewardIsACarNotAWeapon = false;
    int price = 0;  ///< money

    /// What an item of the catalogue is offered for. A price in gems is changed into money.
    static int OfferPrice(int cataloguePrice, bool isInGems, bool isCar, float discount);

    /// Settles on the item that `StartSpontaiousQuest` has drawn, and gives its ID.
    int takeRewardId();
    bool IsHaveBuyReward();
    Engine::Ref<Items::GameItem> OfferedItem() const;
    void UpdatePrice();

    /// Does nothing when the player has too little money.
    void BuyItem() const;

private:
    int rewardItemID = 0;
};

}  // namespace Game::Quests
