/*
 * Prices and sells the car or weapon that StartSpontaiousQuest has drawn. takeRewardId, or
 * IsHaveBuyReward which calls it, has to run first, because it stores the ID by which the other
 * methods look the item up in the catalogue. UpdatePrice then sets the price that BuyItem checks
 * and charges.
 */
#include "game/quest/rewards/BuyItemReward.h"

#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/spontaneous/StartSpontaiousQuest.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItem.h"
#include "game/shop/items/ItemsManager.h"

using namespace Engine;

namespace Game::Quests {

void BuyItemReward::Describe(TypeBuilder<BuyItemReward>& type) {
    type.Field("isBuyRewardActive", &BuyItemReward::isBuyRewardActive);
    type.Field("rewardIsACarNotAWeapon", &BuyItemReward::rewardIsACarNotAWeapon);
    type.Field("price", &BuyItemReward::price);
}

int BuyItemReward::OfferPrice(int cataloguePrice, bool isInGems, bool isCar, float discount) {
    constexpr int MoneyAGemOfACar = 500;
    constexpr int MoneyAGemOfAWeapon = 2000;
    // The discount is the share that is still paid, and it is rounded before gems become money. At
    // 0.5, a car of 30 gems comes to 15 gems and 15 * 500 = 7500 money, a weapon of 30 gems to 15
    // * 2000 = 30000.
    const int discounted = Math::RoundToInt(static_cast<float>(cataloguePrice) * discount);
    return isInGems ? discounted * (isCar ? MoneyAGemOfACar : MoneyAGemOfAWeapon) : discounted;
}

int BuyItemReward::takeRewardId() {
    const StartSpontaiousQuest& drawn = *StartSpontaiousQuest::Instance();
    const Ref<Items::GameItem> item = rewardIsACarNotAWeapon ? drawn.rewardItemCar : drawn.rewardItemWeapon;
    // Written even when nothing was drawn, so that an ID from an earlier call does not linger.
    rewardItemID = item ? item->ID : 0;
    return rewardItemID;
}

bool BuyItemReward::IsHaveBuyReward() {
    takeRewardId();
    return static_cast<bool>(OfferedItem());
}

Ref<Items::GameItem> BuyItemReward::OfferedItem() const {
    return Items::ItemsManager::Instance()->GetItem(rewardItemID);
}

// Needs an ID that the catalogue knows, as the item is read without a check; IsHaveBuyReward
// tells.
void BuyItemReward::UpdatePrice() {
    const Items::ShopVariables& listed = OfferedItem()->ShopVariables;
    const float discount = StartSpontaiousQuest::Instance()->discountValue;
    price = OfferPrice(listed.price, listed.gemPrice, rewardIsACarNotAWeapon, discount);
}

void BuyItemReward::BuyItem() const {
    if (Character::PlayerInfoManager::Money() < price) {
        return;
    }
    Preferences::Group([this] {
        Character::PlayerInfoManager::AddMoney(-price);
        GameEventManager::Instance()->Event().GetShopEvent();
        GameEventManager::Instance()->Event().BuyItemEvent(OfferedItem());
        Shop::ShopManager::Instance()->Give(OfferedItem(), true);
    });
}

}  // namespace Game::Quests
