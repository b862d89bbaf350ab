/*
 * Holds the city to what play needs of it: distinct buildings, clear lanes, footing, walkable
 * places, a closed world, affordable frames, low walls to vault and no enclosed yards. Some tests
 * read the plan or the place book alone, while those that look at the finished city call Build()
 * before they cast rays, seek paths or draw. The second half finds enclosed yards from hulls only,
 * by marking walls on a grid and flooding the open ground from the grid's border. That search is
 * tried on small hand-made rings before it is turned on the city.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "art/city/layout/CityLayout.h"
#include "art/city/plan/CityPlan.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Queries.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/places/AtPlace.h"
#include "game/character/sensors/ObstacleHelper.h"
#include "game/core/sectors/SectorGrid.h"
#include "game/traffic/TrafficManager.h"
#include "tests/support/WorldTest.h"

using namespace Engine;
using namespace Game::Traffic;

namespace {

class ShippedCity : public WorldTest {
protected:
    // Left for each test to call, so a test that probes the finished city must do so before its
    // first query, and one that reads the plan can go without.
    static void Build() { Instantiate(Template::Load("templates/city/City")); }

    static std::string Describe(const Place& place) {
        return fmt::format("{}{} at ({}, {})", place.Name, place.Kind, place.Position.x, place.Position.z);
    }

    // Goes by the name alone, so any place whose name begins with "Arena" skips the checks for
    // ground and for a path from the start.
    static bool IsAfloat(const Place& place) { return place.Name.starts_with("Arena"); }

    const PlaceBook& book = PlaceBook::OfWorld();
};

TEST_F(ShippedCity, NoTwoNeighboursOfItsManyBuildingsLookAlike) {
    // The cast is to a reference, so a place book that is no CityPlan throws here instead of
    // yielding an empty list.
    const List<Art::Building>& buildings = dynamic_cast<const Art::CityPlan&>(book).Layout().Buildings;
    EXPECT_GE(buildings.Count(), 250);
    for (const Art::Building& building : buildings) {
        EXPECT_LE(building.Height, 90.0f);
        // Colour and height must both be exactly equal, so two neighbours of one colour, 20 m and
        // 20.5 m high, are no twins. The address comparison keeps a building from matching itself,
        // which works because both references point into the same list.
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
        // Serves as the queue and as the record of visited points: the loop reads the count afresh
        // each time round, and a link adds its target only if it is not yet listed, so the walk
        // ends when no link leads to anything new.
        List<int> reached{0};
        for (int next = 0; next < reached.Count(); ++next) {
            const RoadMapPoint& from = map->Item(reached[next]);
            for (const RoadMapLink& link : from.links) {
                reached.AddUnique(link.index);
                const RoadMapPoint& to = map->Follow(link);
                // As each link has one back, reaching all points from point 0 proves that any
                // point reaches any other, and one walk per map is enough.
                ASSERT_TRUE(map->FindLink(to, from));

                Vector3 start;
                Vector3 end;
                const auto lane =
                    isForCars ? &TrafficManager::CalcTargetPoint : &TrafficManager::CalcTargetSidewalkPoint;
                (traffic.*lane)(*map, from, to, from.LineCount, start, end);
                const float radius = isForCars ? 1.0f : 0.35f;
                // The capsule's axis lies its radius and a small gap above y = 0, so the road
                // itself does not count as an obstacle: a car's is at 1.02 m with its underside at
                // 0.02 m, a walker's at 0.5 m with its underside at 0.15 m.
                const float height = radius + (isForCars ? 0.02f : 0.15f);
                EXPECT_TRUE(Physics::OverlapCapsule(start.WithY(height), end.WithY(height), radius).empty())
                    << "the lane from " << start.x << ", " << start.z << " to " << end.x << ", " << end.z;
            }
        }
        // An index enters the list once, so equal counts mean that no point was left out.
        EXPECT_EQ(reached.Count(), map->Count());
    }
}

TEST_F(ShippedCity, OnceTrafficBeginsAWalkerFindsTheFootwayOfHisSector) {
    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}, "SectorManager": {}, "PoolManager": {}}})");
    TrafficManager& traffic = *Instantiate(Template::Load("templates/traffic/Traffic")).Find<TrafficManager>();
    traffic.ChangeTrafficDensity(0.0f);
    const Vector3 start = book.Find("Start").Position;
    world.RunFor(9.9f);
    // Checked at 9.9 s and again at 10.1 s, which pins the moment when footway points can first be
    // found to about ten seconds.
    EXPECT_FALSE(traffic.FindClosestPedestrianPoint(start));

    world.RunFor(0.2f);
    EXPECT_LT(Vector3::Distance(traffic.FindClosestPedestrianPoint(start)->Point, start), 15.0f);
    // Even once traffic has begun, a place out at the arena has no footway point to offer.
    EXPECT_FALSE(traffic.FindClosestPedestrianPoint(book.Find("ArenaSouthWest").Position));
}

TEST_F(ShippedCity, EveryPlaceHasFootingAndRoomToStand) {
    Build();
    // Kinds that are excused from the check for standing room; they must still have ground beneath
    // them.
    const std::set<std::string> scenery{"Lamp",         "Hydrant",      "Bin",       "Sign",       "Bench",
                                        "Tree",         "AutumnTree",   "Blossom",   "Pine",       "Palm",
                                        "AvenueSignal", "StreetSignal", "MetroPost", "CanopyPost", "Surf"};
    const QueryFilter solid{LayerMask::Of({"Terrain", "Building", "SimpleStaticObject", "SmallDynamic"})};
    for (const Place& place : book.Places()) {
        const Vector3 above = place.Position + Vector3::Up * 0.5f;
        if (IsAfloat(place)) {
            // Nothing solid may come within 70 m of a point just above such a place, and no ground
            // is asked for.
            EXPECT_TRUE(Physics::OverlapSphere(above, 70.0f, solid).empty()) << Describe(place);
            continue;
        }
        // Starts half a metre above the place and ends half a metre below it, so ground farther
        // down counts as none.
        const std::optional<RayHit> ground = Physics::Raycast({above, Vector3::Down}, 1.0f, solid);
        // A miss is given the height -100, so it fails here with the place's description and needs
        // no branch of its own.
        EXPECT_NEAR(ground ? ground->Point.y : -100.0f, place.Position.y, 0.15f) << Describe(place);
        if (!scenery.contains(place.Kind)) {
            // With its axis from 0.5 m to 1.5 m and a radius of 0.3 m, the capsule fills the space
            // from 0.2 m to 1.8 m above the place, clear of the ground itself.
            const bool isWalledIn = !Physics::OverlapCapsule(above, above + Vector3::Up, 0.3f, solid).empty();
            // Tests both ways: an interior must have something solid at its place, and any other
            // kind checked here must have nothing.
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
        // Restricted to the Ground area, so a path that needs another kind of area does not count
        // as walking there.
        const NavigationPath path =
            Navigation::FindPath(book.Find("Start").Position, place.Position, MaskOf(NavigationArea::Ground));
        EXPECT_EQ(path.Status, PathStatus::Complete) << place.Name;
    }
}

TEST_F(ShippedCity, TheWorldHasNoHoleNoWayOutAndNoRoofAsHighAsTheFlightCeiling) {
    Build();
    const QueryFilter surface{LayerMask::Of({"Terrain", "Building", "Water"})};
    // 265 steps on each axis make about 70,000 rays. As 3.7 m is no whole number of metres, the
    // rays fall at shifting offsets against anything laid out on round metres.
    for (float x = -489.0f; x < 490.0f; x += 3.7f) {
        for (float z = -489.0f; z < 490.0f; z += 3.7f) {
            const std::optional<RayHit> hit = Physics::Raycast({{x, 200.0f, z}, Vector3::Down}, 300.0f, surface);
            // Must stay fatal: a miss becomes -100 and ends the test here, before the next check
            // reads the hit.
            ASSERT_GT(hit ? hit->Point.y : -100.0f, -2.8f) << "at " << x << ", " << z;
            // Above that height flight hurts, so every roof must be below it.
            ASSERT_LT(hit->Point.y, 100.0f) << "at " << x << ", " << z;
        }
    }
    // Down is left out because the rays above have already covered the ground. Each of the other
    // ways must meet something from 320 m up, and the point met must still belong to a sector, so
    // whoever gets as far as the boundary is still on the sector grid.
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

    // Every roof, where the most is in sight, and in each square of a grid over the map the bay by the kerb nearest its
    // middle: the views stay where they are when the city changes elsewhere, and a heavy one is not skipped by chance.
    constexpr float Square = 100.0f;
    // Keyed by the square's column and row, and ordered, so the viewpoints come in the same order
    // on each run.
    std::map<std::pair<int, int>, Vector3> bays;
    for (const Place& bay : book.SpotsOf("KerbBay")) {
        // Rounds down, not towards zero: a bay at x = -30 falls in square -1, whose middle is -50,
        // while one at x = 30 falls in square 0. Truncation would put both in square 0.
        const std::pair square{Math::FloorToInt(bay.Position.x / Square), Math::FloorToInt(bay.Position.z / Square)};
        const Vector3 middle{(static_cast<float>(square.first) + 0.5f) * Square, 0.0f,
                             (static_cast<float>(square.second) + 0.5f) * Square};
        // The first bay of a square is kept at once; a later one replaces it only if it is
        // strictly nearer the middle, so of two equally near the earlier stays.
        const auto [kept, isFirst] = bays.try_emplace(square, bay.Position);
        if (!isFirst && Vector3::Distance(bay.Position, middle) < Vector3::Distance(kept->second, middle)) {
            kept->second = bay.Position;
        }
    }
    List<Vector3> viewpoints;
    for (const auto& [square, bay] : bays) {
        viewpoints.push_back(bay + Vector3::Up * 2.0f);
    }
    for (const Place& roof : book.SpotsOf("Roof")) {
        viewpoints.push_back(roof.Position + Vector3::Up * 2.0f);
    }
    for (const Vector3 viewpoint : viewpoints) {
        // Most is in sight across the old town. The last picture no longer pays for the arrival, whose distant
        // shadows are drawn over the frames before it.
        eye.SetPositionAndRotation(viewpoint, Quaternion::LookRotation((Vector3{-80, 0, -60} - viewpoint).WithY(0)));
        world.RunFor(1.1f);
        // Draws ten frames and judges the last alone, since the counts are read once after the
        // loop.
        for (int frame = 0; frame < 10; ++frame) {
            world.DrawNow();
        }
        const DrawCounts counts = graphics.LastFrameCounts();
        SCOPED_TRACE(fmt::format("from {}, {}", viewpoint.x, viewpoint.z));
        // The lower bound matters as much as the upper: a view in which the city failed to appear
        // would otherwise pass as a cheap one.
        EXPECT_THAT(counts.Triangles, testing::AllOf(testing::Gt(5000), testing::Lt(35000)));
        EXPECT_LT(counts.DrawCalls, 150);
    }
}

TEST_F(ShippedCity, EverySectorWithStreetsHasBaysStandingRoomAndFarRoadPoints) {
    Build();
    const TrafficManager& traffic = *Instantiate(Template::Load("templates/traffic/Traffic")).Find<TrafficManager>();
    const Game::SectorGrid grid;
    const RoadMap& roads = *traffic.m_RoadMapCars;
    // Groups the road points by sector; its keys are the sectors that the checks below call
    // sectors with streets.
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
        // Indexing by kind creates an empty set if the book has no such spot, so that case fails
        // for each sector and does not throw.
        EXPECT_TRUE(sectorsOf["KerbBay"].contains(sector)) << "sector " << sector;
        EXPECT_TRUE(sectorsOf["Standing"].contains(sector)) << "sector " << sector;
    }

    // Traffic appears out of sight, so wherever the camera is on a road, its block must reach farther than that.
    constexpr float SpawnDistance = 100.0f;
    for (const auto& [sector, points] : roadPointsOf) {
        for (const Vector3 camera : points) {
            bool hasFarPoint = false;
            for (const int near : grid.BlockAround(sector)) {
                // May add an empty entry for a neighbour without roads while the outer loops walk
                // the same map. Insertion into a std::map leaves iterators and references valid,
                // and an added entry holds no camera points, so it checks nothing; a hash map or a
                // vector would not allow this.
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

/// Out of a station the hero climbs the stairs and walks on to a step beside their mouth: nobody the city stands on the
/// pavement may stand on that way, or the hero walks into him and the two stand inside each other.
TEST_F(ShippedCity, NobodyStandsInTheWayOutOfAMetroStation) {
    constexpr float Clearance = 1.5f;  // two bodies and a little room to turn round in
    // Distance on the level from a point to the stretch between two others. The share along the
    // way is clamped, so beyond an end the distance is to that end: for a way from (0, 0) to (4,
    // 0) and a point at (6, 1) the share 24 / 16 becomes 1, and the distance is about 2.24. The
    // two ends must differ seen from above, since the squared length divides.
    const auto distanceFromTheWay = [](Vector3 point, Vector3 from, Vector3 to) {
        const Vector3 way = (to - from).WithY(0.0f);
        const float along = Math::Clamp01(Vector3::Dot((point - from).WithY(0.0f), way) / way.LengthSquared());
        return Vector3::Distance(point.WithY(0.0f), (from + way * along).WithY(0.0f));
    };
    const List<Ref<AtPlace>> stations = Template::Load("templates/game/Metro").FindAllInChildren<AtPlace>();
    // Guards the loop below, which would pass without checking anything if no station were found.
    ASSERT_EQ(stations.size(), 5u);
    for (const Ref<AtPlace>& station : stations) {
        const Place& place = book.Find(station->Place);
        // The template is loaded but not set down in the world, so the end of the way out is
        // worked out by hand: the child's local offset, turned by the place's facing and added to
        // its position.
        const Vector3 aside = station->GetTransform().FindChild("Aside")->LocalPosition();
        const Vector3 out = place.Position + Quaternion::Euler(0.0f, place.Facing, 0.0f) * aside;
        for (const Place& spot : book.SpotsOf("Standing")) {
            EXPECT_GT(distanceFromTheWay(spot.Position, place.Position, out), Clearance)
                << Describe(spot) << " by " << Describe(place);
        }
    }
}

TEST_F(ShippedCity, LowWallsAllOverTheTownInviteAVault) {
    using namespace Game::Character;
    Build();
    const QueryFilter ground{LayerMask::Of({"Terrain"})};
    const LayerMask obstacles = LayerMask::Of({"Terrain", "Building", "SimpleStaticObject"});
    std::set<int> sectors;
    for (const Art::Hull& hull : dynamic_cast<const Art::CityPlan&>(book).Layout().Hulls) {
        // Begins at the hull's first point rather than at the origin, which would otherwise be
        // drawn into the box.
        Bounds bounds{hull.Points[0], Vector3::Zero};
        for (const Vector3 point : hull.Points) {
            bounds.Include(point);
        }
        // Counts only what shows above y = 0: a wall from -1 m to 1 m rises 1 m, not 2 m, and so
        // is low enough to be tried.
        const float rise = bounds.Max().y - std::max(bounds.Min().y, 0.0f);
        if (hull.Substance == Art::Substance::Terrain || bounds.Min().y > 0.2f || rise < 0.6f || rise > 1.4f) {
            continue;
        }
        for (const Vector3 way : {Vector3::Left, Vector3::Right, Vector3::Forward, Vector3::Back}) {
            const float reach = way.x != 0.0f ? bounds.Extents.x : bounds.Extents.z;
            // Stands 1.5 m before the face that `way` runs into: for a wall reaching 0.2 m either
            // side of its middle and a hero heading right, 1.7 m to the left of that middle.
            const Vector3 outside = bounds.Center - way * (reach + 1.5f);
            // Looks for terrain alone, so he starts on the ground and not on top of something
            // beside the wall; a side with no terrain there is passed over.
            const std::optional<RayHit> feet = Physics::Raycast({outside.WithY(3.0f), Vector3::Down}, 4.0f, ground);
            if (!feet) {
                continue;
            }
            const ObstacleType type = ObstacleHelper::FindObstacle(feet->Point, way, 3.0f, 3.0f, obstacles).Type;
            if (type == ObstacleType::ObstacleLow || type == ObstacleType::ObstacleMedium) {
                // A set, so a sector with many low walls counts once and the total measures how
                // widely they are spread.
                sectors.insert(Game::SectorGrid().SectorAt(bounds.Center));
            }
        }
    }
    EXPECT_GE(sectors.size(), 30u);
}

}  // namespace

namespace {

/// The outline of a body seen from above, anticlockwise.
List<Vector2> OutlineFromAbove(const List<Vector3>& points) {
    // Builds the convex hull by Andrew's monotone chain: one pass over the sorted points makes the
    // lower side, and a second over the reversed points makes the upper. Dents in the body are
    // thereby bridged. At least one point is needed, as each pass takes its last one off.
    List<Vector2> flat;
    for (const Vector3& point : points) {
        flat.push_back({point.x, point.z});
    }
    // The chain relies on this order, by x and then by y, so that points straight above one
    // another are also met in a fixed order.
    std::ranges::sort(flat, [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turnsLeft = [](Vector2 a, Vector2 b, Vector2 c) {
        // Strictly positive, so points in a straight line are dropped: (0, 0), (1, 0), (2, 0) give
        // 0 and the middle one goes. The same test removes the doubles that arise where a body's
        // top and bottom corners coincide from above.
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0.0f;
    };
    List<Vector2> outline;
    for (int pass = 0; pass < 2; ++pass) {
        // Marks where this pass begins, so the second pass cannot take away corners that the first
        // has settled.
        const std::size_t start = outline.size();
        for (const Vector2& point : flat) {
            while (outline.size() >= start + 2 && !turnsLeft(outline[outline.size() - 2], outline.back(), point)) {
                outline.pop_back();
            }
            outline.push_back(point);
        }
        // The last point of one pass is the first of the other, and would otherwise appear twice.
        outline.pop_back();
        std::ranges::reverse(flat);
    }
    return outline;
}

/// Whether a point lies in an outline, or closer to it than `margin`.
bool IsNear(const List<Vector2>& outline, Vector2 point, float margin) {
    // With fewer than three corners there is no inside, and only the margin round the point or
    // line can match.
    bool isInside = outline.size() >= 3;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vector2 a = outline[index];
        const Vector2 edge = outline[(index + 1) % outline.size()] - a;
        // Finds the nearest point on the edge as a share from 0 to 1; the floor under the divisor
        // keeps an edge of no length from dividing by zero.
        const float along =
            std::clamp(Vector2::Dot(point - a, edge) / std::max(edge.LengthSquared(), TinyLength), 0.0f, 1.0f);
        if ((a + edge * along - point).LengthSquared() < margin * margin) {
            return true;
        }
        // Inside means on the left of each edge or on it, which holds only for a convex outline
        // that runs anticlockwise, as OutlineFromAbove returns.
        isInside = isInside && edge.x * (point.y - a.y) - edge.y * (point.x - a.x) >= 0.0f;
    }
    return isInside;
}

/// Ground that walls higher than a vault close in on every side, seen from above in cells of half a metre: each answer
/// is the middle of one such yard and its area in square metres.
List<std::pair<Vector2, float>> YardsWithNoWayOut(const List<Art::Hull>& hulls) {
    constexpr float StandingHeight = 1.2f;  ///< metres; a wall lower than this is vaulted
    constexpr float HeroRadius = 0.4f;      ///< a gap narrower than the hero is no way out
    constexpr float Cell = 0.5f;
    constexpr float Reach = 500.0f;
    // 1000 m in cells of 0.5 m gives 2000 a side, so four million cells of one byte each.
    constexpr int Side = static_cast<int>(2.0f * Reach / Cell);
    constexpr float SmallestYard = 4.0f;  ///< square metres; a narrower slot between two walls is no place to land
    // Open cells have not been visited, Built ones are too near a wall for the hero's middle, and
    // Reached ones have been taken by a fill. A cell leaves Open once and does not return to it.
    enum : std::uint8_t { Open, Built, Reached };
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(Side) * Side, Open);
    // Floors, so that negative positions fall in the right cell: -500 m is cell 0, -0.1 m is cell
    // 999 and 0 m is cell 1000.
    const auto cellOf = [](float metres) { return static_cast<int>(std::floor((metres + Reach) / Cell)); };
    for (const Art::Hull& hull : hulls) {
        if (hull.Substance != Art::Substance::Building && hull.Substance != Art::Substance::Fixture) {
            continue;
        }
        const auto [lowest, highest] = std::ranges::minmax(hull.Points, {}, &Vector3::y);
        if (lowest.y > StandingHeight || highest.y < StandingHeight) {
            continue;  // overhead, or low enough to vault
        }
        const List<Vector2> outline = OutlineFromAbove(hull.Points);
        const auto [west, east] = std::ranges::minmax(outline, {}, &Vector2::x);
        const auto [south, north] = std::ranges::minmax(outline, {}, &Vector2::y);
        // Limits the work to the hull's box grown by the hero's radius, and to the grid, so a hull
        // that reaches past the border does not index outside it.
        const int firstRow = std::max(0, cellOf(south.y - HeroRadius));
        const int firstColumn = std::max(0, cellOf(west.x - HeroRadius));
        for (int row = firstRow; row <= std::min(Side - 1, cellOf(north.y + HeroRadius)); ++row) {
            for (int column = firstColumn; column <= std::min(Side - 1, cellOf(east.x + HeroRadius)); ++column) {
                // Thickens each wall by the hero's radius, after which he can be treated as a
                // point. A gap of 2 m keeps 1.2 m open, while one of 0.6 m closes, as the walls'
                // margins overlap.
                if (IsNear(outline, {(column + 0.5f) * Cell - Reach, (row + 0.5f) * Cell - Reach}, HeroRadius)) {
                    cells[row * Side + column] = Built;
                }
            }
        }
    }
    // Fills the open ground that joins the cells in `from`, and answers how many it took.
    const auto fill = [&](List<int> from) {
        // The starting cells are marked before the spread begins, or a neighbour would queue them
        // again. `from` is the fill's own copy, and grows from the starting cells into the list of
        // all that it took.
        for (const int cell : from) {
            cells[cell] = Reached;
        }
        for (int next = 0; next < from.Count(); ++next) {
            const int row = from[next] / Side;
            const int column = from[next] % Side;
            // Goes to the four sides and not diagonally, so the fill cannot slip between two walls
            // that meet only at a corner.
            for (const auto& [down, across] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int r = row + down;
                const int c = column + across;
                // The column needs its own check: in a flat array, column -1 would be the last
                // cell of the row before. Marking on queuing, not on reading, keeps a cell from
                // being counted twice.
                if (r >= 0 && r < Side && c >= 0 && c < Side && cells[r * Side + c] == Open) {
                    cells[r * Side + c] = Reached;
                    from.push_back(r * Side + c);
                }
            }
        }
        return from;
    };
    // Gathers the open cells on the four sides of the grid. Its corners come up twice, and marking
    // them at once keeps them from being listed twice.
    List<int> edge;
    for (int index = 0; index < Side; ++index) {
        for (const int cell : {index, (Side - 1) * Side + index, index * Side, index * Side + Side - 1}) {
            if (cells[cell] == Open) {
                cells[cell] = Reached;
                edge.push_back(cell);
            }
        }
    }
    // Wanted for its marks and not for its answer: whatever joins the border has a way out. It
    // must come before the scan below, which would otherwise report the open streets as a yard.
    fill(edge);

    List<std::pair<Vector2, float>> yards;
    for (int cell = 0; cell < Side * Side; ++cell) {
        if (cells[cell] != Open) {
            continue;
        }
        // Takes the whole yard at once, so its other cells are no longer Open when the scan comes
        // to them and it is reported once.
        const List<int> yard = fill({cell});
        const float area = static_cast<float>(yard.Count()) * Cell * Cell;
        if (area >= SmallestYard) {
            Vector2 sum;
            for (const int part : yard) {
                // Turns an index back into metres, the remainder giving x and the whole quotient
                // the other axis. The mean of these may lie outside a bent yard.
                sum += Vector2{(part % Side + 0.5f) * Cell - Reach, (part / Side + 0.5f) * Cell - Reach};
            }
            yards.push_back({sum / static_cast<float>(yard.Count()), area});
        }
    }
    return yards;
}

}  // namespace

TEST(YardsWithNoWayOut, AreFoundWhereWallsHigherThanAVaultCloseARing) {
    // Four walls round a square of ten metres, 0.4 m thick; the southern one low, or with a gap for a body or one too
    // narrow, or missing.
    const auto wall = [](Vector2 low, Vector2 high, float height) {
        // Four corners at the ground and the same four at the given height, as a hull's points are
        // expected by the search.
        Art::Hull hull{.Substance = Art::Substance::Building};
        for (const float y : {0.0f, height}) {
            for (const Vector2 corner : {low, Vector2{high.x, low.y}, high, Vector2{low.x, high.y}}) {
                hull.Points.push_back({corner.x, y, corner.y});
            }
        }
        return hull;
    };
    const List<Art::Hull> sides{wall({0, 10}, {10.4f, 10.4f}, 8), wall({0, 0}, {0.4f, 10.4f}, 8),
                                wall({10, 0}, {10.4f, 10.4f}, 8)};
    const struct {
        // The rows in turn: a full wall closes the ring; one of 0.9 m is below the 1.2 m limit and
        // ignored; a gap from 4 to 6 lets him out; one from 4.9 to 5.5 is narrower than he is; no
        // wall leaves that side open.
        List<Art::Hull> South;
        int Yards;
    } rows[] = {
        {{wall({0, 0}, {10.4f, 0.4f}, 8)}, 1},
        {{wall({0, 0}, {10.4f, 0.4f}, 0.9f)}, 0},
        {{wall({0, 0}, {4, 0.4f}, 8), wall({6, 0}, {10.4f, 0.4f}, 8)}, 0},
        {{wall({0, 0}, {4.9f, 0.4f}, 8), wall({5.5f, 0}, {10.4f, 0.4f}, 8)}, 1},
        {{}, 0},
    };
    for (const auto& row : rows) {
        List<Art::Hull> hulls = sides;
        hulls.Append(row.South);
        const List<std::pair<Vector2, float>> yards = YardsWithNoWayOut(hulls);
        ASSERT_EQ(yards.Count(), row.Yards);
        if (row.Yards == 1) {
            EXPECT_NEAR(yards.front().first.x, 5.2f, 0.3f);
            // The hero's middle keeps his radius off every wall.
            EXPECT_NEAR(yards.front().second, 8.8f * 8.8f, 8.0f);
        }
    }
}

TEST_F(ShippedCity, NoYardBetweenItsBuildingsIsClosedOnEverySide) {
    const List<Art::Hull>& hulls = dynamic_cast<const Art::CityPlan&>(book).Layout().Hulls;
    for (const auto& [middle, area] : YardsWithNoWayOut(hulls)) {
        // Does not end the test, so one run lists all such yards with their positions.
        ADD_FAILURE() << "a yard of " << area << " square metres round " << middle.x << ", " << middle.y
                      << " has no way out";
    }
}
