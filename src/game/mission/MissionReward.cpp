/*
 * Pays a mission's reward into the player's wallet, posts it to the message feed and works out the
 * text of its chip. The three are separate calls, so paying posts nothing by itself. `PaidTitle`
 * asks the wallet for the bonus at the moment of the call and keeps no record of what was paid.
 */
#include "game/mission/MissionReward.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/utilities/StringsUtility.h"
#include "game/pickups/feed/InGameLogManager.h"

using namespace Engine;

namespace Game::Mission {

void MissionReward::Describe(TypeBuilder<MissionReward>& type) {
    type.Field("icon", &MissionReward::icon);
    type.Field("iconColor", &MissionReward::iconColor);
    type.Field("title", &MissionReward::title);
}
REGISTER_CLASS(MissionReward);

void SimpleReward::Describe(TypeBuilder<SimpleReward>& type) {
    type.Inherits<MissionReward>();
    type.Field("amount", &SimpleReward::amount);
    type.Field("rewardType", &SimpleReward::rewardType);
    type.Field("useVipMultiply", &SimpleReward::useVipMultiply);
}
REGISTER_CLASS(SimpleReward);

void SimpleReward::Award() const {
    const Ref<Character::PlayerInfoManager> wallet = Character::PlayerInfoManager::Instance();
    if (!wallet) {
        Log::Warning("PlayerInfoManager.Instance - not init, can't gain Reward.");
        return;
    }
    wallet->ChangeInfoValue(rewardType, amount, useVipMultiply);
}

void SimpleReward::Announce() const {
    // Gems are posted as a bare number and the rest with a plus sign: 50 reads "50" or "+50".
    if (rewardType == Character::PlayerInfoType::Gems) {
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Gems, std::to_string(amount));
    } else {
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Money, fmt::format("+{}", amount));
    }
}

int SimpleReward::PaidAmount() const {
    const Ref<Character::PlayerInfoManager> wallet = Character::PlayerInfoManager::Instance();
    // `GetVipAmount` gives just the extra, so 500 with an extra of 250 makes 750. Without a wallet
    // the plain amount stands.
    return useVipMultiply && wallet ? amount + wallet->GetVipAmount(rewardType, amount) : amount;
}

std::string SimpleReward::PaidTitle() const {
    const int paid = PaidAmount();
    // The written title stays as long as no bonus changes the number.
    return paid == amount ? title : StringsUtility::FormatGrouped(paid);
}

}  // namespace Game::Mission
