/*
 * Builds a road map by hand from points and index links, then checks the length of routes over it,
 * the positions along them and when there is no route at all.
 */
#include "game/traffic/roads/RoadRoute.h"

#include <gtest/gtest.h>

#include "game/traffic/roads/RoadMap.h"

using namespace Engine;

namespace Game::Traffic {

/// The roads round one block of 100 m by 40 m, and a piece of road that is joined to nothing.
class RoadRouteTest : public testing::Test {
protected:
    RoadRouteTest() {
        AddPoint({0, 0, 0}, {1, 3});
        AddPoint({100, 0, 0}, {0, 2});
        AddPoint({100, 0, 40}, {1, 3});
        AddPoint({0, 0, 40}, {2, 0});
        AddPoint({500, 0, 0}, {5});
        AddPoint({550, 0, 0}, {4});
    }

    // Links are indices in the order of adding, so the order of the calls in the constructor
    // matters, and each road is listed at both of its ends.
    void AddPoint(Vector3 position, std::initializer_list<int> neighbours) {
        RoadMapPoint point;
        point.Point = position;
        for (const int neighbour : neighbours) {
            point.links.push_back({neighbour});
        }
        map.Add(point);
    }

    RoadMap map;
};

TEST_F(RoadRouteTest, ItGoesOnRoundTheBlockUnlessTurningRoundSavesMuch) {
    const auto length = [&](Vector3 from, Vector3 heading, Vector3 to) {
        return RoadRoute(map, from, heading, to).Locate(from).Left;
    };
    // Going left takes 40 + 40 + 40 = 120 and going right 60 + 40 + 60 = 160, too small a
    // difference to turn round for. From x = 10 going right would take 220 against 60, so there
    // the route turns.
    EXPECT_FLOAT_EQ(length({40, 0, -2}, Vector3::Left, {40, 0, 45}), 120.0f);
    EXPECT_FLOAT_EQ(length({40, 0, -2}, Vector3::Right, {40, 0, 45}), 160.0f);
    EXPECT_FLOAT_EQ(length({10, 0, -2}, Vector3::Right, {10, 0, 45}), 60.0f);
    EXPECT_FLOAT_EQ(length({10, 0, -2}, Vector3::Right, {70, 0, 3}), 60.0f);
}

TEST_F(RoadRouteTest, ItsPointsKeepToTheRightRoundCorners) {
    map[1].links[1].SpacerLineWidth = 2.0f;
    const RoadRoute route(map, {80, 0, 0}, Vector3::Right, {50, 0, 40});
    EXPECT_TRUE(route.PointAt(10.0f, 1.5f).Approximately({90, 0, -1.5f}));
    // The corner is reached after 20 m, so 30 m lies 10 m up the next road, at 100 + 2 for the
    // spacer + 1.5 to the right.
    EXPECT_TRUE(route.PointAt(30.0f, 1.5f).Approximately({103.5f, 0, 10}));
    EXPECT_TRUE(route.PointAt(999.0f).Approximately({50, 0, 40}));
}

TEST_F(RoadRouteTest, ThereIsNoneBetweenRoadsThatDoNotMeet) {
    EXPECT_TRUE(RoadRoute(map, {10, 0, 0}, Vector3::Right, {520, 0, 0}).IsEmpty());
    EXPECT_TRUE(RoadRoute(RoadMap(), {}, Vector3::Right, {}).IsEmpty());
}

}  // namespace Game::Traffic
