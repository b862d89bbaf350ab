#include <gtest/gtest.h>

#include "game/ui/map/MapIconSpacing.h"

using namespace Engine;

namespace Game::MiniMap2 {

namespace {

float Gap(Vector2 a, Vector2 b, float radiusA, float radiusB) {
    return Vector2::Distance(a, b) - radiusA - radiusB;
}

}  // namespace

// A quest's flag on a property, a waypoint on a quest's start with a station next to it, and a lone hospital.
TEST(MapIconSpacingTest, IconsThatWouldCoverEachOtherStandSideBySideAndTheTopOneKeepsItsPlace) {
    const std::vector<MapIcon> icons{
        {.Place = {0, 0}, .Radius = 10, .Layer = 1},       // property
        {.Place = {4, 0}, .Radius = 10, .Layer = 4},       // quest target
        {.Place = {200, 0}, .Radius = 10, .Layer = 1.5f},  // waypoint, right on the start below
        {.Place = {200, 0}, .Radius = 10, .Layer = 2},     // quest start
        {.Place = {212, 5}, .Radius = 12, .Layer = 1.8f},  // station
        {.Place = {-300, 80}, .Radius = 8, .Layer = 0},    // hospital
    };
    const std::vector<Vector2> drawn = SpreadIcons(icons);

    ASSERT_EQ(drawn.size(), icons.size());
    EXPECT_EQ(drawn[1], icons[1].Place);
    EXPECT_EQ(drawn[3], icons[3].Place);
    EXPECT_EQ(drawn[5], icons[5].Place);
    for (std::size_t a = 0; a < drawn.size(); ++a) {
        for (std::size_t b = a + 1; b < drawn.size(); ++b) {
            EXPECT_GE(Gap(drawn[a], drawn[b], icons[a].Radius, icons[b].Radius), -0.01f) << a << " and " << b;
        }
    }
    // What moves goes no farther than it must: the property just clears the flag, on its own side of it.
    EXPECT_NEAR(Vector2::Distance(drawn[0], drawn[1]), 20.0f, 0.01f);
    EXPECT_LT(drawn[0].x, drawn[1].x);
    std::vector<MapIcon> placed = icons;
    for (std::size_t index = 0; index < placed.size(); ++index) {
        placed[index].Place = drawn[index];
    }
    EXPECT_EQ(CoveredIcons(placed), 0);
    EXPECT_EQ(CoveredIcons(icons), 5);
}

TEST(MapIconSpacingTest, AFingerIsForTheTopIconUnderItElseForTheNearestWithinReach) {
    const std::vector<MapIcon> drawn{
        {.Place = {0, 0}, .Radius = 10, .Layer = 1},
        {.Place = {15, 0}, .Radius = 10, .Layer = 4},
        {.Place = {100, 0}, .Radius = 10, .Layer = 0},
    };
    struct Case {
        Vector2 finger;
        std::optional<std::size_t> icon;
    };
    for (const auto& [finger, icon] : {
             Case{{7, 0}, 1},      // on both discs: the upper one
             Case{{-5, 0}, 0},     // on the lower one alone
             Case{{0, -17}, 0},    // on none, but within reach of the lower one, and nearer to it
             Case{{100, 19}, 2},   // within reach only
             Case{{100, 21}, {}},  // beyond every reach
             Case{{57, 0}, {}},
         }) {
        EXPECT_EQ(IconAt(drawn, finger, 2.0f), icon) << finger.x << ", " << finger.y;
    }
}

}  // namespace Game::MiniMap2
