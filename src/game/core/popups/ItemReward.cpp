/*
 * Fills a reward cell from a RewardInfo and builds its caption, which needs no cell and can be had
 * on its own.
 */
#include "game/core/popups/ItemReward.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Game {

void RewardInfo::Describe(TypeBuilder<RewardInfo>& type) {
    type.Field("rewardType", &RewardInfo::rewardType);
    type.Field("number", &RewardInfo::number);
}

void ItemReward::Describe(TypeBuilder<ItemReward>& type) {
    type.State("rewardInfo", &ItemReward::rewardInfo);
    type.Field("objIconGem", &ItemReward::objIconGem);
    type.Field("objIconCoin", &ItemReward::objIconCoin);
    type.Field("txtNumber", &ItemReward::txtNumber);
}
REGISTER_CLASS(ItemReward);

void ItemReward::Init(const RewardInfo& reward) {
    rewardInfo = reward;
    // Both icons are set on every call, so a cell that is filled again drops the icon of its
    // earlier reward.
    objIconGem->SetActive(reward.rewardType == CurrencyType::gem);
    objIconCoin->SetActive(reward.rewardType == CurrencyType::coin);
    txtNumber->SetText(CaptionOf(reward));
}

std::string ItemReward::CaptionOf(const RewardInfo& reward) {
    // Whatever is not gem reads as Money. A coin reward of 500 gives "Money: " and then +500
    // inside the colour tag.
    const char* currency = reward.rewardType == CurrencyType::gem ? "Gem" : "Money";
    return fmt::format("{}: <color=#EEB55E>+{}</color>", currency, reward.number);
}

void ItemReward::SetDefault() {
    GetTransform().SetLocalPosition(Vector3::Zero);
    GetTransform().SetLocalScale(Vector3::One);
}

}  // namespace Game
