#include "game/ui/map/IconSpread.h"

#include <gtest/gtest.h>

namespace Game::MiniMap2 {

using Engine::Vector2;

namespace {

constexpr float Gap = 2.0f;

/// The least room between any two icons once moved, less the gap and their sizes: not below 0 when none overlap.
float LeastRoom(const Engine::List<IconDisc>& icons, const Engine::List<Vector2>& moves) {
    float least = 1e9f;
    for (size_t first = 0; first < icons.size(); ++first) {
        for (size_t second = first + 1; second < icons.size(); ++second) {
            const float distance =
                Vector2::Distance(icons[first].Center + moves[first], icons[second].Center + moves[second]);
            least = std::min(least, distance - icons[first].Radius - icons[second].Radius - Gap);
        }
    }
    return least;
}

}  // namespace

TEST(IconSpread, MovesOverlappingIconsApartAndNoOthers) {
    const struct {
        const char* Name;
        Engine::List<IconDisc> Icons;
        Engine::List<Vector2> Expected;
    } cases[] = {
        {"icons apart stay", {{{0, 0}, 10}, {{30, 0}, 10}}, {{0, 0}, {0, 0}}},
        {"equal icons part evenly", {{{0, 0}, 10}, {{12, 0}, 10}}, {{-5, 0}, {5, 0}}},
        {"the hero's stays, the other goes the whole way", {{{0, 0}, 10, true}, {{0, 12}, 10}}, {{0, 0}, {0, 10}}},
        {"a small icon gives way more than a large one", {{{0, 0}, 20}, {{20, 0}, 10}}, {{-2.4f, 0}, {9.6f, 0}}},
        {"two fixed icons stay", {{{0, 0}, 10, true}, {{5, 0}, 10, true}}, {{0, 0}, {0, 0}}},
    };
    for (const auto& row : cases) {
        const Engine::List<Vector2> moves = SpreadApart(row.Icons, Gap);
        ASSERT_EQ(moves.size(), row.Expected.size()) << row.Name;
        for (size_t index = 0; index < moves.size(); ++index) {
            EXPECT_LT(Vector2::Distance(moves[index], row.Expected[index]), 0.01f) << row.Name << " icon " << index;
        }
    }
}

TEST(IconSpread, OpensAPileOnOnePlaceTheSameWayEveryTime) {
    // The start: the hero's arrow with a quest's pin, a station, a garage, a shop and a waypoint all on one corner.
    const Engine::List<IconDisc> pile{{{0, 0}, 18, true}, {{0, 0}, 16}, {{1, 0}, 14},
                                      {{0, 1}, 12},       {{1, 1}, 12}, {{0, 0}, 10}};
    const Engine::List<Vector2> moves = SpreadApart(pile, Gap);
    EXPECT_GT(LeastRoom(pile, moves), -0.05f);
    EXPECT_EQ(moves[0], Vector2::Zero);
    // None is thrown farther than the pile needs: a ring of them round the hero fits within three icons' widths.
    for (const Vector2& move : moves) {
        EXPECT_LT(move.Length(), 3 * 2 * 18.0f);
    }
    EXPECT_EQ(SpreadApart(pile, Gap), moves);
}

}  // namespace Game::MiniMap2
