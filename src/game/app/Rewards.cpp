#include "game/app/Rewards.h"

#include "engine/storage/Preferences.h"
#include "game/app/Manager.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/popups/PopupReward.h"
#include "game/core/saved/DataManager.h"
#include "game/services/ads/AdsUnitKeys.h"

using namespace Engine;

namespace Game::Rewards {

namespace {

List<RewardInfo>& Owed() {
    return DataManager::Instance()->GameInfoPrefs().lstRewardsOwed;
}

/// One cell for each currency, in the order in which they were earned: the reward popup has room for only a few.
List<RewardInfo> TotalsByCurrency(const List<RewardInfo>& rewards) {
    List<RewardInfo> totals;
    for (const RewardInfo& reward : rewards) {
        const auto sameCurrency = [&](const RewardInfo& total) { return total.rewardType == reward.rewardType; };
        if (RewardInfo* total = totals.FindIf(sameCurrency)) {
            total->number += reward.number;
        } else {
            totals.push_back(reward);
        }
    }
    return totals;
}

}  // namespace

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

void Owe(const RewardInfo& reward) {
    Owed().push_back(reward);
    DataManager::Instance()->StoreRecord();
}

void PayOwed(const RewardInfo& reward) {
    Preferences::Group([&] {
        if (Owed().Remove(reward)) {
            Pay(reward);
            DataManager::Instance()->StoreRecord();
        }
    });
}

void OfferOwed(std::function<void()> afterwards) {
    const List<RewardInfo> owed = Owed();
    if (owed.empty()) {
        if (afterwards) {
            afterwards();
        }
        return;
    }
    PopupReward::Show(TotalsByCurrency(owed), [owed, afterwards] {
        Preferences::Group([&] {
            for (const RewardInfo& reward : owed) {
                PayOwed(reward);
            }
        });
        if (afterwards) {
            afterwards();
        }
    });
}

}  // namespace Game::Rewards
