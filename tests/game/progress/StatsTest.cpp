#include "engine/scene/Assets.h"
#include "engine/ui/Label.h"
#include "game/character/progress/LevelManager.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/character/progress/StatsManager.h"
#include "game/character/progress/UpgradeList.h"
#include "game/character/progress/views/StatText.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Game::Character;

namespace {

using StatsTest = GameTest;

TEST_F(StatsTest, EachLevelNeedsATenthMoreThanTheLastRoundedDown) {
    Make<PlayerInfoManager>();
    const LevelManager& levels = Make<LevelManager>();
    EXPECT_EQ(levels.ExpForNextLevel, 1100);
    for (const auto& [level, threshold] : {std::pair{4, 1464}, {10, 2591}, {30, 17409}, {50, 117087}}) {
        EXPECT_EQ(levels.CalculateExpForLvl(level, 1000), threshold);
    }
}

TEST_F(StatsTest, AStatStaysInItsBoundsAndItsDisplayFollowsRegenerationToTheTop) {
    SceneObject& widget = Spawn(R"({"components": {"Label": {}, "StatText": {}}})");
    CharacterStat stat;
    stat.StatDisplay = widget.Find<StatText>();
    stat.RegenPerSecond = 40.0f;
    stat.Setup(20.0f, 0.0f);
    stat.Change(-30.0f);
    EXPECT_EQ(stat.Max, 100.0f);
    EXPECT_EQ(widget.Find<Label>()->Text(), "0");

    for (int step = 0; step < 130; ++step) {
        stat.DoFixedUpdate();
    }
    EXPECT_EQ(stat.Current, 100.0f);
    EXPECT_EQ(widget.Find<Label>()->Text(), "100");
}

TEST_F(StatsTest, StoredLevelsPickFromTheTableAndReachOnlyALivingHero) {
    UpgradeList& table = Assets::Create<UpgradeList>();
    table.Add({.stat = StatsList::Stamina, .values = {100.0f, 120.0f, 150.0f}, .bonusvalue = 30.0f});
    const auto makeStats = [&] {
        auto stats = std::make_unique<StatsManager>();
        stats->upgradeValues = table;
        stats->Init();
        return stats;
    };
    makeStats();
    const auto stats = makeStats();

    for (const auto& [level, stamina] : {std::pair{1, 150.0f}, {99, 180.0f}, {-4, 130.0f}}) {
        StatsManager::SaveStat(StatsList::Stamina, level);
        EXPECT_EQ(stats->stamina->Current, stamina);
        EXPECT_FLOAT_EQ(stats->stamina->RegenPerSecond, stamina / 60.0f);
    }
    EXPECT_EQ(stats->GetPlayerStat(StatsList::Health), 0.0f);
}

}  // namespace
