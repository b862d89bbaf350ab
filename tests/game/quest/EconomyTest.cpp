/*
 * Compares the pay of quests and achievements with the prices in the shop catalogue, all read from
 * the game's own data. Jobs that pay money are the yardstick: their middle pay caps each
 * achievement, and the pay of four opening jobs together caps each piece of first-level gear,
 * taken one at a time.
 */
#include <algorithm>

#include "game/quest/GameEventManager.h"
#include "game/quest/QuestFile.h"
#include "game/quest/Qwest.h"
#include "game/quest/achievements/Achievement.h"
#include "game/shop/items/GameItem.h"
#include "tests/game/quest/CityTest.h"

using namespace Engine;
using namespace Game;
using namespace Game::Quests;

namespace {

/// The sizes of the city's money, read together: jobs are what a player lives on, achievements come on top of them,
/// and the first things in the shop are within reach of the story's first jobs.
class Economy : public CityTest {
protected:
    static List<std::shared_ptr<Qwest>> Jobs() {
        List<std::shared_ptr<Qwest>> jobs = GameEventManager::Instance()->SerializedQwests->Read();
        // Jobs that pay nothing, or pay in gems, would distort the middle, so they go from this
        // local list.
        jobs.RemoveIf([](const std::shared_ptr<Qwest>& job) { return !PaysMoney(job->Rewards); });
        return jobs;
    }

    static bool PaysMoney(const UniversalReward& reward) { return reward.MoneyReward >= 1 && !reward.RewardInGems; }

    static int MiddleJobPay() {
        std::vector<int> pay;
        for (const auto& job : Jobs()) {
            pay.push_back(job->Rewards.MoneyReward);
        }
        std::ranges::sort(pay);
        // With an even count this is the upper of the two middles: of 100, 200, 300 and 400 it
        // takes index 2, which is 300.
        return pay[pay.size() / 2];
    }
};

TEST_F(Economy, NoAchievementPaysMoreThanTheMiddleJob) {
    const int middle = MiddleJobPay();
    for (const Ref<Achievement>& achievement : GameEventManager::Instance()->allAchievements) {
        if (PaysMoney(achievement->Rewards)) {
            EXPECT_LE(achievement->Rewards.MoneyReward, middle) << achievement->achievementName;
        }
    }
}

TEST_F(Economy, TheOpeningJobsPayForAnyFirstLevelWeaponOutfitOrCar) {
    int opening = 0;
    for (const auto& job : Jobs()) {
        // A job whose name no longer matches adds nothing, so the limit below drops and the test
        // gets stricter.
        if (job->Name == "FirstSteps" || job->Name == "ToolsOfTheTrade" || job->Name == "BorrowedWheels" ||
            job->Name == "PhoneHome") {
            opening += job->Rewards.MoneyReward;
        }
    }
    ASSERT_GT(opening, 0);
    const auto items = Template::Load("templates/shop/Catalogue").FindAllInChildren<Items::GameItem>(Inactive::Include);
    for (const Ref<Items::GameItem>& item : items) {
        const Items::ShopVariables& shop = item->ShopVariables;
        const bool isGear = item->Type == Items::ItemsTypes::Weapon || item->Type == Items::ItemsTypes::Clothes ||
                            item->Type == Items::ItemsTypes::Accessory || item->Type == Items::ItemsTypes::Vehicle;
        // Levels 0 and 1 both count as first. Goods with a gem price are left out, since it cannot
        // be held against a sum of money.
        if (isGear && !shop.isDivision && !shop.HideInShop && !shop.gemPrice && shop.playerLvl <= 1 &&
            shop.VipLvl == 0) {
            EXPECT_LE(shop.price, opening) << shop.Name;
        }
    }
}

}  // namespace
