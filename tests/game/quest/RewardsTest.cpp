/*
 * Tests for quest rewards, achievements and pickup drops, run against a loaded city scene. Most
 * tests raise game events or call a manager directly, let the world run where time matters, then
 * read the result from player info, the feed or objects found in the scene. Two tests save and
 * reload the scene midway, so the counters they check must survive that round trip.
 */
#include "game/character/WeaponKinds.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/pickups/PickUpManager.h"
#include "game/pickups/SupplyPickups.h"
#include "game/pickups/feed/InGameLogManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/achievements/Achievements.h"
#include "game/vehicle/DrivableVehicle.h"
#include "tests/game/quest/CityTest.h"

using namespace Engine;
using namespace Game;
using namespace Game::Quests;
using Character::PlayerInfoManager;

namespace {

class QuestRewards : public CityTest {
protected:
    static IEvent& Events() { return GameEventManager::Instance()->Event(); }

    static Ref<Vehicle::DrivableVehicle> Model(const std::string& name) {
        return Template::Load("templates/vehicles/" + name).Find<Vehicle::DrivableVehicle>();
    }

    // Saving has to come before the load, because the counters checked afterwards are read from
    // the newly loaded scene.
    static void ComeBackToTheCity() {
        GameEventManager::Instance()->SaveAchievements();
        Scenes::LoadNow("Game");
    }
};

TEST_F(QuestRewards, AVipIsToldHisBonusButGetsNoneOnGems) {
    // ElementsAre matches the whole feed, so messages left from earlier must be gone first.
    LetTheFeedEmpty();
    PlayerInfoManager::SetVipLevel(1);
    UniversalReward{.MoneyReward = 105}.GiveReward();
    UniversalReward{.MoneyReward = 10, .RewardInGems = true}.GiveReward();
    world.RunFor(1.0f);

    EXPECT_THAT(InGameLogManager::Instance()->ShownTexts(), testing::ElementsAre("105 + 10.5 money", "+10 + 1 Gems"));
    // The feed shows 105 + 10.5, but the balance is whole: 115.5 ends up as 115. For gems the
    // extra 1 is only shown, and 10 are paid.
    EXPECT_EQ(PlayerInfoManager::Money(), 115);
    EXPECT_EQ(PlayerInfoManager::Gems(), 10);
}

TEST_F(QuestRewards, EachWayOfDyingCountsOnceAndIsRemembered) {
    // The repeated fall and None add nothing, leaving two distinct causes. Shooting and Explosion
    // then bring it to four, which completes the achievement.
    for (const DethType death : {DethType::Falling, DethType::Falling, DethType::None, DethType::Drowing}) {
        Events().PlayerDeadEvent(death);
    }
    ComeBackToTheCity();
    const SuicideAchievment& hazards = *FindInScene<SuicideAchievment>();
    EXPECT_EQ(hazards.achiveParams.achiveCounter, 2);

    Events().PlayerDeadEvent(DethType::Shooting);
    EXPECT_FALSE(hazards.achiveParams.isDone);
    Events().PlayerDeadEvent(DethType::Explosion);
    EXPECT_TRUE(hazards.achiveParams.isDone);
}

TEST_F(QuestRewards, OnlyTimeInATaxiCountsAndOnlyASunkenTank) {
    for (const char* model : {"Taxi", "Regent"}) {
        Events().GetIntoVehicleEvent(Model(model));
        // 2.9 seconds in the taxi are counted as 3; the same time in the Regent adds nothing.
        world.RunFor(2.9f);
        Events().GetOutVehicleEvent(Model(model));
        Events().VehicleDrawingEvent(Model(model));
    }
    ComeBackToTheCity();
    EXPECT_EQ(FindInScene<TaxiDriverAchievement>()->achiveParams.achiveCounter, 3);
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);

    Events().VehicleDrawingEvent(Model("Tank"));
    // The second sunken tank must not pay again, so the gems equal a single reward.
    Events().VehicleDrawingEvent(Model("Tank"));
    EXPECT_EQ(PlayerInfoManager::Gems(), FindInScene<DrownTankAchievement>()->Rewards.MoneyReward);
}

TEST_F(QuestRewards, TheTaxiDriverIsToldHisMinutesOfTheTenNotTheInnerCount) {
    TaxiDriverAchievement& taxis = *FindInScene<TaxiDriverAchievement>();
    taxis.achiveParams.achiveCounter = 200;  // seconds
    const Achievement::Progress progress = taxis.ShownProgress();
    // 200 seconds are 3 full minutes and 20 seconds; the remainder is dropped.
    EXPECT_EQ(progress.Done, 3);
    EXPECT_EQ(progress.Goal, 10);
    EXPECT_EQ(progress.Unit, " min");
}

TEST_F(QuestRewards, EveryKindOfAmmunitionCanDropAndNewDropsPushOldOnesOut) {
    PickUps::PickUpManager& drops = *PickUps::PickUpManager::Instance();
    const Vector3 outOfReach = Hero().GetTransform().Position() + Vector3::Up * 10.0f;
    for (const Weapons::AmmoTypes ammunition : EnumValues<Weapons::AmmoTypes>()) {
        if (ammunition != Weapons::AmmoTypes::None) {
            drops.GenerateBulletsOnPoint(outOfReach, ammunition);
        }
    }
    // Starting at 1 places one drop fewer than the limit, leaving room for just one ammunition
    // pickup: the last one generated.
    for (int count = 1; count < PickUps::PickUpManager::MaxPlacedPickups; ++count) {
        drops.GenerateMoneyOnPoint(outOfReach);
    }

    const auto left = FindAllInScene<PickUps::BulletsPickup>();
    ASSERT_EQ(left.Count(), 1);
    EXPECT_EQ(left[0]->BulletType, EnumValues<Weapons::AmmoTypes>().back());
}

}  // namespace
