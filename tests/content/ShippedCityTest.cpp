#include <map>
#include <set>

#include "art/city/layout/CityLayout.h"
#include "art/city/plan/CityPlan.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Queries.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "game/character/sensors/ObstacleHelper.h"
#include "game/core/sectors/SectorGrid.h"
#include "game/traffic/TrafficManager.h"
#include "tests/support/WorldTest.h"

using namespace Engine;
using namespace Game::Traffic;

namespace {

class ShippedCity : public WorldTest {
protected:
    static void Build() { Instantiate(Template::Load("templates/city/City")); }

    static std::string Describe(const Place& place) {
        return fmt::format("{}{} at ({}, {})", place.Name, place.Kind, place.Position.x, place.Position.z);
    }

    static bool IsAfloat(const Place& place) { return place.Name.starts_with("Arena"); }

    const PlaceBook& book = PlaceBook::OfWorld();
};

TEST_F(ShippedCity, NoTwoNeighboursOfItsManyBuildingsLookAlike) {
    const List<Art::Building>& buildings = dynamic_cast<const Art::CityPlan&>(book).Layout().Buildings;
    EXPECT_GE(buildings.Count(), 250);
    for (const Art::Building& building : buildings) {
        EXPECT_LE(building.Height, 90.0f);
        const auto isTwin = [&](const Art::Building& other) {
            return &other != &building && other.Footprint.Overlaps(building.Footprint.Grown(10.0f)) &&
                   other.Color == building.Color && other.Height == building.Height;
        };
        EXPECT_FALSE(buildings.FindIf(isTwin)) << building.Footprint.x << ", " << building.Footprint.y;
    }
}

TEST_F(ShippedCity, EveryRoadPointReachesEveryOtherByClearLanes) {
    Build();
    const TrafficManager& traffic = *Instantiate(Template::Load("templates/traffic/Traffic")).Find<TrafficManager>();
    for (const Ref<RoadMap> map : {traffic.m_RoadMapCars, traffic.m_RoadMapPedestrian}) {
        const bool isForCars = map == traffic.m_RoadMapCars;
        List<int> reached{0};
        for (int next = 0; next < reached.Count(); ++next) {
            const RoadMapPoint& from = map->Item(reached[next]);
            for (const RoadMapLink& link : from.links) {
                reached.AddUnique(link.index);
                const RoadMapPoint& to = map->Follow(link);
                ASSERT_TRUE(map->FindLink(to, from));

                Vector3 start;
                Vector3 end;
                const auto lane =
                    isForCars ? &TrafficManager::CalcTargetPoint : &TrafficManager::CalcTargetSidewalkPoint;
                (traffic.*lane)(*map, from, to, from.LineCount, start, end);
                const float radius = isForCars ? 1.0f : 0.35f;
                const float height = radius + (isForCars ? 0.02f : 0.15f);
                EXPECT_TRUE(Physics::OverlapCapsule(start.WithY(height), end.WithY(height), radius).empty())
                    << "the lane from " << start.x << ", " << start.z << " to " << end.x << ", " << end.z;
            }
        }
        EXPECT_EQ(reached.Count(), map->Count());
    }
}

TEST_F(ShippedCity, OnceTrafficBeginsAWalkerFindsTheFootwayOfHisSector) {
    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}, "SectorManager": {}, "PoolManager": {}}})");
    TrafficManager& traffic = *Instantiate(Template::Load("templates/traffic/Traffic")).Find<TrafficManager>();
    traffic.ChangeTrafficDensity(0.0f);
    const Vector3 start = book.Find("Start").Position;
    world.RunFor(9.9f);
    EXPECT_FALSE(traffic.FindClosestPedestrianPoint(start));

    world.RunFor(0.2f);
    EXPECT_LT(Vector3::Distance(traffic.FindClosestPedestrianPoint(start)->Point, start), 15.0f);
    EXPECT_FALSE(traffic.FindClosestPedestrianPoint(book.Find("ArenaSouthWest").Position));
}

TEST_F(ShippedCity, EveryPlaceHasFootingAndRoomToStand) {
    Build();
    const std::set<std::string> scenery{"Lamp",         "Hydrant",      "Bin",       "Sign",       "Bench",
                                        "Tree",         "AutumnTree",   "Blossom",   "Pine",       "Palm",
                                        "AvenueSignal", "StreetSignal", "MetroPost", "CanopyPost", "Surf"};
    const QueryFilter solid{LayerMask::Of({"Terrain", "Building", "SimpleStaticObject", "SmallDynamic"})};
    for (const Place& place : book.Places()) {
        const Vector3 above = place.Position + Vector3::Up * 0.5f;
        if (IsAfloat(place)) {
            EXPECT_TRUE(Physics::OverlapSphere(above, 70.0f, solid).empty()) << Describe(place);
            continue;
        }
        const std::optional<RayHit> ground = Physics::Raycast({above, Vector3::Down}, 1.0f, solid);
        EXPECT_NEAR(ground ? ground->Point.y : -100.0f, place.Position.y, 0.15f) << Describe(place);
        if (!scenery.contains(place.Kind)) {
            const bool isWalledIn = !Physics::OverlapCapsule(above, above + Vector3::Up, 0.3f, solid).empty();
            EXPECT_EQ(isWalledIn, place.Kind.starts_with("Interior")) << Describe(place);
        }
    }
}

TEST_F(ShippedCity, EveryNamedPlaceOnTheGroundCanBeWalkedToFromTheStart) {
    Build();
    for (const Place& place : book.Places()) {
        if (place.Name.empty() || place.Position.y > 2.0f || IsAfloat(place)) {
            continue;
        }
        // The mesh cuts the corner at the foot of a flight of stairs.
        EXPECT_TRUE(Navigation::FindNearest(place.Position, place.Position.y < 0.0f ? 1.2f : 0.4f)) << place.Name;
        const NavigationPath path =
            Navigation::FindPath(book.Find("Start").Position, place.Position, MaskOf(NavigationArea::Ground));
        EXPECT_EQ(path.Status, PathStatus::Complete) << place.Name;
    }
}

TEST_F(ShippedCity, TheWorldHasNoHoleNoWayOutAndNoRoofAsHighAsTheFlightCeiling) {
    Build();
    const QueryFilter surface{LayerMask::Of({"Terrain", "Building", "Water"})};
    for (float x = -489.0f; x < 490.0f; x += 3.7f) {
        for (float z = -489.0f; z < 490.0f; z += 3.7f) {
            const std::optional<RayHit> hit = Physics::Raycast({{x, 200.0f, z}, Vector3::Down}, 300.0f, surface);
            ASSERT_GT(hit ? hit->Point.y : -100.0f, -2.8f) << "at " << x << ", " << z;
            // Above that height flight hurts, so every roof must be below it.
            ASSERT_LT(hit->Point.y, 100.0f) << "at " << x << ", " << z;
        }
    }
    for (const Vector3 way : {Vector3::Left, Vector3::Right, Vector3::Forward, Vector3::Back, Vector3::Up}) {
        const std::optional<RayHit> wall = Physics::Raycast({{0.0f, 320.0f, 0.0f}, way});
        ASSERT_TRUE(wall);
        EXPECT_NE(Game::SectorGrid().SectorAt(wall->Point), Game::NoSector);
    }
}

TEST_F(ShippedCity, LeavesRoomInAFrameForPeopleAndCars) {
    Screen::SetSize(160, 90);
    Transform& eye = Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})").GetTransform();
    Build();
    Spawn(R"({"components": {"SectorManager": {"SectorUpdateTime": 0.02}, "StashManager": {}}})");
    Graphics& graphics = SystemOf<Graphics>();

    List<Vector3> viewpoints;
    for (const auto& [kind, stride] : {std::pair{"KerbBay", 48}, {"Roof", 6}}) {
        const List<Place> spots = book.SpotsOf(kind);
        for (int index = 0; index < spots.Count(); index += stride) {
            viewpoints.push_back(spots[index].Position + Vector3::Up * 2.0f);
        }
    }
    for (const Vector3 viewpoint : viewpoints) {
        // Most is in sight across the old town. The last picture no longer pays for the arrival, whose distant
        // shadows are drawn over the frames before it.
        eye.SetPositionAndRotation(viewpoint, Quaternion::LookRotation((Vector3{-80, 0, -60} - viewpoint).WithY(0)));
        world.RunFor(1.1f);
        for (int frame = 0; frame < 10; ++frame) {
            world.DrawNow();
        }
        const DrawCounts counts = graphics.LastFrameCounts();
        SCOPED_TRACE(fmt::format("from {}, {}", viewpoint.x, viewpoint.z));
        EXPECT_THAT(counts.Triangles, testing::AllOf(testing::Gt(5000), testing::Lt(35000)));
        EXPECT_LT(counts.DrawCalls, 150);
    }
}

TEST_F(ShippedCity, EverySectorWithStreetsHasBaysStandingRoomAndFarRoadPoints) {
    Build();
    const TrafficManager& traffic = *Instantiate(Template::Load("templates/traffic/Traffic")).Find<TrafficManager>();
    const Game::SectorGrid grid;
    const RoadMap& roads = *traffic.m_RoadMapCars;
    std::map<int, List<Vector3>> roadPointsOf;
    for (int index = 0; index < roads.Count(); ++index) {
        roadPointsOf[grid.SectorAt(roads.Item(index).Point)].push_back(roads.Item(index).Point);
    }
    std::map<std::string, std::set<int>> sectorsOf;
    for (const char* kind : {"KerbBay", "Standing"}) {
        for (const Place& spot : book.SpotsOf(kind)) {
            sectorsOf[kind].insert(grid.SectorAt(spot.Position));
        }
    }
    for (const auto& [sector, points] : roadPointsOf) {
        EXPECT_TRUE(sectorsOf["KerbBay"].contains(sector)) << "sector " << sector;
        EXPECT_TRUE(sectorsOf["Standing"].contains(sector)) << "sector " << sector;
    }

    // Traffic appears out of sight, so wherever the camera is on a road, its block must reach farther than that.
    constexpr float SpawnDistance = 100.0f;
    for (const auto& [sector, points] : roadPointsOf) {
        for (const Vector3 camera : points) {
            bool hasFarPoint = false;
            for (const int near : grid.BlockAround(sector)) {
                for (const Vector3 point : roadPointsOf[near]) {
                    hasFarPoint = hasFarPoint || Vector3::Distance(point, camera) > SpawnDistance;
                }
            }
            EXPECT_TRUE(hasFarPoint) << "from " << camera.x << ", " << camera.z;
        }
    }

    const Vector3 start = book.Find("Start").Position;
    const List<Place> bays = book.SpotsOf("KerbBay");
    const auto isInView = [&](const Place& bay) { return Vector3::Distance(bay.Position, start) < 50.0f; };
    EXPECT_GE(std::count_if(bays.begin(), bays.end(), isInView), 3);
}

TEST_F(ShippedCity, LowWallsAllOverTheTownInviteAVault) {
    using namespace Game::Character;
    Build();
    const QueryFilter ground{LayerMask::Of({"Terrain"})};
    const LayerMask obstacles = LayerMask::Of({"Terrain", "Building", "SimpleStaticObject"});
    std::set<int> sectors;
    for (const Art::Hull& hull : dynamic_cast<const Art::CityPlan&>(book).Layout().Hulls) {
        Bounds bounds{hull.Points[0], Vector3::Zero};
        for (const Vector3 point : hull.Points) {
            bounds.Include(point);
        }
        const float rise = bounds.Max().y - std::max(bounds.Min().y, 0.0f);
        if (hull.Substance == Art::Substance::Terrain || bounds.Min().y > 0.2f || rise < 0.6f || rise > 1.4f) {
            continue;
        }
        for (const Vector3 way : {Vector3::Left, Vector3::Right, Vector3::Forward, Vector3::Back}) {
            const float reach = way.x != 0.0f ? bounds.Extents.x : bounds.Extents.z;
            const Vector3 outside = bounds.Center - way * (reach + 1.5f);
            const std::optional<RayHit> feet = Physics::Raycast({outside.WithY(3.0f), Vector3::Down}, 4.0f, ground);
            if (!feet) {
                continue;
            }
            const ObstacleType type = ObstacleHelper::FindObstacle(feet->Point, way, 3.0f, 3.0f, obstacles).Type;
            if (type == ObstacleType::ObstacleLow || type == ObstacleType::ObstacleMedium) {
                sectors.insert(Game::SectorGrid().SectorAt(bounds.Center));
            }
        }
    }
    EXPECT_GE(sectors.size(), 30u);
}

}  // namespace
