#include "game/app/Rewards.h"

#include "engine/storage/Preferences.h"
#include "game/app/Manager.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/services/ads/AdsUnitKeys.h"

using namespace Engine;

namespace Game::Rewards {

void Pay(const RewardInfo& reward) {
    // Grouped, so that it is written at once, or with the record of a group that the caller has begun.
    Preferences::Group([&] {
        if (reward.rewardType == CurrencyType::gem) {
            Character::PlayerInfoManager::AddGems(reward.number);
        } else {
            Character::PlayerInfoManager::AddMoney(reward.number);
        }
    });
}

void ForVideo(const Object& owner, std::function<void()> onWatched) {
    Manager::Instance()->ShowRewardedAd(AdsUnitKeys::rewardedID(), [owner = Ref<const Object>(owner), onWatched] {
        if (owner) {
            onWatched();
        }
    });
}

}  // namespace Game::Rewards
