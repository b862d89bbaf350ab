/*
 * Checks the hero's progress numbers: experience thresholds, a stat that regenerates between its
 * bounds, upgrade levels read from a table, and the text that offers the next level. The stat
 * tests follow a value from its source to where it shows, from a regenerating stat to its label
 * and from a saved level to a living manager. The text tests need no scene objects, only a row of
 * values, a style and a level.
 */
#include "engine/scene/Assets.h"
#include "engine/ui/Label.h"
#include "game/character/progress/LevelManager.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/character/progress/StatsManager.h"
#include "game/character/progress/UpgradeList.h"
#include "game/character/progress/views/StatText.h"
#include "game/shop/upgrades/StatValueLooks.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Game::Character;

namespace {

using StatsTest = GameTest;

TEST_F(StatsTest, EachLevelNeedsATenthMoreThanTheLastRoundedDown) {
    Make<PlayerInfoManager>();
    const LevelManager& levels = Make<LevelManager>();
    EXPECT_EQ(levels.ExpForNextLevel, 1100);
    // Rounding down happens at every level and not once at the end. Level 4 goes 1100, 1210, 1331,
    // 1464. By level 10 the steps give 2591, where 1000 times 1.1 to the tenth would give 2593.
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
    // Taking 30 from 20 stops at 0, and the label must show that and not -10.
    stat.Change(-30.0f);
    EXPECT_EQ(stat.Max, 100.0f);
    EXPECT_EQ(widget.Find<Label>()->Text(), "0");

    // From 0 to 100 at 40 a second takes 2.5 seconds. The steps must cover that and stop at the
    // maximum.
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
    // This manager is destroyed at the end of the statement. The saves below must reach the second
    // one without touching the first.
    makeStats();
    const auto stats = makeStats();

    // The level is clamped to the table before the bonus of 30 is added: 1 gives 120 + 30, 99
    // takes the last value for 150 + 30, and -4 the first for 100 + 30.
    for (const auto& [level, stamina] : {std::pair{1, 150.0f}, {99, 180.0f}, {-4, 130.0f}}) {
        StatsManager::SaveStat(StatsList::Stamina, level);
        EXPECT_EQ(stats->stamina->Current, stamina);
        // Regeneration follows the new amount and would fill it in 60 seconds, so 150 gives 2.5 a
        // second.
        EXPECT_FLOAT_EQ(stats->stamina->RegenPerSecond, stamina / 60.0f);
    }
    // Health has no row in the table and therefore reads as zero.
    EXPECT_EQ(stats->GetPlayerStat(StatsList::Health), 0.0f);
}

TEST_F(StatsTest, AnUpgradeRowReadsWhatTheStatIsAndWhatTheNextPointMakesIt) {
    const auto row = [](List<float> values, float bonus = 0.0f) {
        return StatsMas{.values = std::move(values), .bonusvalue = bonus};
    };
    const auto look = [](StatValueStyle style, std::string suffix = "") {
        return StatValueLook{.style = style, .suffix = std::move(suffix)};
    };
    const std::string arrow = "  <icon=arrow_forward>  ";
    // Gain and Saving compare with the row's first value: 1.06 against 1 is +6%, and 0.34 against
    // 0.4 is 15% saved. Percent shows the value itself, so 0.08 is 8%.
    const struct {
        StatValueLook look;
        StatsMas row;
        int level;
        std::string text;
    } cases[] = {
        {look(StatValueStyle::Amount), row({100, 120, 140}), 0, "100" + arrow + "<color=teal>120</color>"},
        // A worn skin's bonus counts in both, and sums of floats read as the numbers that they are.
        {look(StatValueStyle::Amount, " HP/s"), row({1, 1.4f, 1.8f}, 0.2f), 1,
         "1.6 HP/s" + arrow + "<color=teal>2 HP/s</color>"},
        {look(StatValueStyle::Percent), row({0, 0.08f, 0.16f}), 1, "8%" + arrow + "<color=teal>16%</color>"},
        {look(StatValueStyle::Gain), row({1, 1.06f, 1.12f}), 0, "+0%" + arrow + "<color=teal>+6%</color>"},
        {look(StatValueStyle::Saving), row({0.4f, 0.34f, 0.28f}), 1, "+15%" + arrow + "<color=teal>+30%</color>"},
        // Nothing to count a gain from: the amounts themselves.
        {look(StatValueStyle::Gain), row({0, 0.5f}), 0, "0" + arrow + "<color=teal>0.5</color>"},
        // At the last level, and past it in a stored value that the table has since lost, there is no next point.
        {look(StatValueStyle::Amount), row({100, 120, 140}), 2, "140  <color=amber>MAX</color>"},
        {look(StatValueStyle::Amount), row({100, 120, 140}), 7, "140  <color=amber>MAX</color>"},
        {look(StatValueStyle::Amount), row({}), 0, ""},
    };
    for (const auto& [look, row, level, text] : cases) {
        EXPECT_EQ(StatStepText(look, row, level), text) << "at level " << level;
    }

    StatValueLookList& looks = Assets::Create<StatValueLookList>();
    looks.Add({.stat = StatsList::BulletsDefence, .style = StatValueStyle::Percent});
    EXPECT_EQ(looks.LookOf(StatsList::BulletsDefence).style, StatValueStyle::Percent);
    // A stat without an entry falls back to the plain amount.
    EXPECT_EQ(looks.LookOf(StatsList::Health).style, StatValueStyle::Amount);
}

}  // namespace
