#include <gtest/gtest.h>

#include "game/quest/SpeakingPlace.h"

using namespace Engine;
using Game::Quests::SpeakingDistance;
using Game::Quests::SpeakingPlace;

namespace {

// The hero stands at the origin facing north (+z). East of x = 1.5 a wall, where only the middle of the lawn beyond it
// is ground; the rest of the plain is open ground.
std::optional<Vector3> StandingPointOnThePlain(Vector3 point) {
    return point.x > 1.5f ? std::nullopt : std::optional(point.WithY(0.0f));
}

TEST(SpeakingPlace, OneWhoStandsInTheHerosShoulderOrAcrossTheStreetStepsToASpeakingDistanceOnHisSide) {
    struct Case {
        const char* what;
        Vector3 speaker;
        std::optional<Vector3> expected;
    };
    const float chosen = SpeakingDistance::Chosen;
    const Case cases[] = {
        {"at a speaking distance already", {-2.0f, 0.0f, 1.0f}, std::nullopt},
        {"in his shoulder, ahead and to the left", {-0.3f, 0.0f, 0.4f}, Vector3{-0.6f, 0.0f, 0.8f} * chosen},
        {"across the street to the west", {-9.0f, 0.0f, 0.0f}, Vector3{-chosen, 0.0f, 0.0f}},
        {"in his very middle: out in front of him", {0.0f, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, chosen}},
    };
    for (const Case& c : cases) {
        const std::optional<Vector3> place =
            SpeakingPlace(Vector3::Zero, Vector3::Forward, c.speaker, StandingPointOnThePlain);
        ASSERT_EQ(place.has_value(), c.expected.has_value()) << c.what;
        if (place) {
            EXPECT_NEAR(Vector3::Distance(*place, *c.expected), 0.0f, 1e-4f) << c.what;
        }
    }
}

TEST(SpeakingPlace, WhereAWallStandsOnHisSideHeTakesTheNearestSideWithRoomAndNoneWhereNoneHasRoom) {
    // East of the hero, behind the wall: a step round him, to the north-east or south-east, still lies behind it.
    const std::optional<Vector3> place =
        SpeakingPlace(Vector3::Zero, Vector3::Forward, {6.0f, 0.0f, 0.0f}, StandingPointOnThePlain);
    ASSERT_TRUE(place);
    EXPECT_NEAR(place->Length(), SpeakingDistance::Chosen, 1e-4f);
    EXPECT_LE(place->x, 1.5f);
    EXPECT_NEAR(std::abs(place->z), SpeakingDistance::Chosen * 0.866f, 1e-3f);  // 60 degrees round from east

    const auto nowhere = [](Vector3) { return std::optional<Vector3>(); };
    EXPECT_FALSE(SpeakingPlace(Vector3::Zero, Vector3::Forward, {6.0f, 0.0f, 0.0f}, nowhere));
}

}  // namespace
