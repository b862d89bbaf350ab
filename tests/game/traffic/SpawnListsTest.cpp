/*
 * Checks how weighted spawn lists are mixed, drawn from and chosen by wanted level. Mixes are
 * compared through their log text, which gives each template's share as a percentage.
 */
#include "game/traffic/spawning/VehicleLists.h"
#include "tests/support/GameTest.h"

using namespace Engine;

namespace Game::Traffic {

class SpawnListsTest : public GameTest {
protected:
    Ref<SceneObject> baker = TemplateNamed("Baker");
    Ref<SceneObject> cook = TemplateNamed("Cook");
};

TEST_F(SpawnListsTest, AveragingAddsUpEqualTemplatesAsPercentages) {
    const PrefabDistribution first{{{baker, 1.0f}, {cook, 1.0f}}};
    const PrefabDistribution second{{{cook, 2.0f}}};
    // Both lists weigh 2 in total, so Baker's 1 out of 4 makes 25%.
    EXPECT_EQ(PrefabDistribution::AverageDistribution({first, second}).GetStatusForLog(), "25% - Baker\n75% - Cook\n");
}

TEST_F(SpawnListsTest, NearerMarkersWeighMoreAndAFaintOneNotAtAll) {
    const PrefabDistribution bakers{{{baker, 7.0f}}};
    const PrefabDistribution cooks{{{cook, 1.0f}}};
    const auto mix = [&](float bakerDistance, float cookDistance) {
        return PrefabDistribution::AverageDistanceDistribution({{bakers, bakerDistance}, {cooks, cookDistance}});
    };
    // Shares go by one over the distance: 1/2 against 1/4 is two to one. Baker's weight of 7 has
    // no effect, as it is the whole of its own list. At 2000 against 1 Baker's share would be
    // about 0.05%, which is dropped to nothing.
    EXPECT_EQ(mix(2.0f, 4.0f).GetStatusForLog(), "66.67% - Baker\n33.33% - Cook\n");
    EXPECT_EQ(mix(2000.0f, 1.0f).GetStatusForLog(), "0% - Baker\n100% - Cook\n");
}

TEST_F(SpawnListsTest, DrawsFollowTheWeights) {
    const PrefabDistribution people{{{baker, 1.0f}, {cook, 3.0f}}};
    int cooks = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        cooks += people.GetRandomPrefab() == cook ? 1 : 0;
    }
    // The spread of such a count is about 14, so a margin of 50 leaves room for chance.
    EXPECT_NEAR(cooks, 750, 50);
}

TEST_F(SpawnListsTest, EmptyListsAndWeightsOfNothingAreHarmless) {
    EXPECT_FALSE(PrefabDistribution().GetRandomPrefab());
    EXPECT_FALSE(CarList().GetRandomVehicle());
    EXPECT_FALSE(CopsSpawnLists().GetListByStar(1));
    EXPECT_EQ((PrefabDistribution{{{baker, 0.0f}}}.Normalize().GetStatusForLog()), "0% - Baker\n");
}

TEST_F(SpawnListsTest, AWantedLevelWithoutAListTakesTheNearest) {
    SpawnVehicleList patrol;
    SpawnVehicleList army;
    const CopsSpawnLists lists{{patrol, army}};
    for (const auto& [stars, list] : {std::pair{0, &patrol}, {1, &patrol}, {2, &army}, {9, &army}}) {
        EXPECT_TRUE(lists.GetListByStar(stars) == list) << stars;
    }
}

}  // namespace Game::Traffic
