/*
 * Places road nodes under one holder, bakes them into a road map and asks the traffic manager
 * about lanes and routes on it. The map is a snapshot: a node that is added or moved counts only
 * after the next Bake, and points are then looked up by position rather than by node.
 */
#include <set>

#include "engine/scene/Assets.h"
#include "game/traffic/TrafficManager.h"
#include "game/traffic/roads/Node.h"
#include "game/traffic/roads/NodeTools.h"
#include "game/traffic/roads/RoadMapPreprocessor.h"
#include "tests/support/WorldTest.h"

using namespace Engine;
using namespace Game::Traffic;

namespace {

class RoadMapTest : public WorldTest {
protected:
    Node& AddNode(Vector3 position, int lanes = 1, Ref<Node> linkedTo = nullptr, float spacer = 0.0f) {
        Node& node = Node::Place(position, holder);
        node.LineCount = lanes;
        node.NodeLinks.push_back({linkedTo, spacer});
        return node;
    }

    // Curing comes first because the points are built from the same nodes afterwards. The result
    // replaces the map's old points, so a test can move a node and bake again without leftovers.
    void Bake() {
        const List<Ref<Node>> nodes = holder.FindAllInChildren<Node>();
        RoadMapPreprocessor::CureNodes(nodes);
        map.m_Details = holder.FindOrAdd<RoadMapPreprocessor>().PrebuildRoadPoints(nodes);
    }

    // Needs a baked map with at least one point, as the result is dereferenced at once. It gives
    // the nearest point, so a position that is slightly off still finds a neighbour.
    const RoadMapPoint& At(Vector3 position) { return *traffic.FindClosestRoadPointFullSearch(position); }

    void ExpectLane(Vector3 from, Vector3 to, int line, Vector3 start, Vector3 end) {
        Vector3 startLine;
        Vector3 endLine;
        traffic.CalcTargetPoint(map, At(from), At(to), line, startLine, endLine);
        EXPECT_NEAR(Vector3::Distance(startLine, start), 0.0f, 1e-3f) << "start of lane " << line;
        EXPECT_NEAR(Vector3::Distance(endLine, end), 0.0f, 1e-3f) << "end of lane " << line;
    }

    // Members are initialised in the order of declaration: traffic is added to holder and is given
    // map, so it has to come last.
    SceneObject& holder = SceneObject::Create(VehicleNodesName);
    RoadMap& map = Assets::Create<RoadMap>();
    TrafficManager& traffic = holder.Add<TrafficManager>([this](TrafficManager& added) { added.m_RoadMapCars = map; });
};

TEST_F(RoadMapTest, LongLinksAreSplitIntoEqualTwoWaySegments) {
    Node& start = AddNode({}, 2);
    start.SpeedLimit = 30.0f;
    start.NodeLinks.push_back({start});
    Node& end = AddNode({}, 1, start, 1.5f);
    AddNode({500, 0, 0});

    // A segment is at most 50 m long: 50 m stays whole, 50.1 m becomes two halves and 120 m
    // becomes three of 40 m. The link is declared only from end to start, yet both directions must
    // exist and carry its spacer. The link from start to itself must vanish, or start would count
    // two links.
    for (const auto& [length, segments] : {std::pair{50.0f, 1}, {50.1f, 2}, {120.0f, 3}}) {
        end.GetTransform().SetPosition({0, 0, length});
        Bake();
        ASSERT_EQ(map.Count(), segments + 1) << "for " << length << " m; a node without links makes no point";
        for (const RoadMapPoint& point : map) {
            const bool isNew = point.Point.z > 0.0f && point.Point.z < length;
            EXPECT_EQ(point.links.Count(), isNew ? 2 : 1);
            EXPECT_EQ(point.LineCount, point.Point.z < length ? 2 : 1);
            EXPECT_EQ(point.SpeedLimit, point.Point.z == 0.0f ? 30.0f : Math::LargestFloat);
            for (const RoadMapLink& link : point.links) {
                EXPECT_NEAR(Vector3::Distance(point.Point, map.Follow(link).Point), length / segments, 1e-3f);
                EXPECT_EQ(link.SpacerLineWidth, 1.5f);
                EXPECT_TRUE(map.FindLink(map.Follow(link), point));
            }
        }
    }
}

TEST_F(RoadMapTest, LanesKeepRightAndStopShortOfCrossroads) {
    Node& crossroads = AddNode({0, 0, 40}, 2, AddNode({}, 2));
    AddNode({40, 0, 40}, 2, crossroads, 1.0f);
    AddNode({-40, 0, 40}, 2, crossroads);
    Bake();
    traffic.OffsetFromCrossRoadPoint = 1.0f;

    // Right is relative to travel, so lane 2 on the way back lies at x = -4.5, which is 1.5 plus
    // one lane of 3. On the eastern road the spacer of 1 moves lane 1 from 1.5 to 2.5 off the
    // middle, hence z = 37.5.
    ExpectLane({}, {0, 0, 40}, 1, {1.5f, 0.5f, 0}, {1.5f, 0.5f, 32});
    ExpectLane({0, 0, 40}, {}, 2, {-4.5f, 0.5f, 32}, {-4.5f, 0.5f, 0});
    ExpectLane({0, 0, 40}, {40, 0, 40}, 1, {8, 0.5f, 37.5f}, {40, 0.5f, 37.5f});

    Vector3 start;
    Vector3 end;
    traffic.CalcTargetSidewalkPoint(map, At({}), At({0, 0, 40}), 2, start, end);
    EXPECT_NEAR(Vector3::Distance(end, {0.45f, 0, 39.4f}), 0.0f, 1e-3f);
}

TEST_F(RoadMapTest, LanesWidenOnlyInSharpBends) {
    Node& beyond = AddNode({40, 0, 40}, 1, AddNode({0, 0, 40}, 1, AddNode({})));
    Bake();
    // In a right-angled bend the lane ends where it meets the next road's lane, 1.5 from both
    // middles and so about 2.12 from the node. In the bend of 45 degrees below it stays exactly
    // 1.5 from the node, along the line that halves the angle.
    ExpectLane({}, {0, 0, 40}, 1, {1.5f, 0.5f, 0}, {1.5f, 0.5f, 38.5f});

    beyond.GetTransform().SetPosition({20, 0, 60});
    Bake();
    ExpectLane({}, {0, 0, 40}, 1, {1.5f, 0.5f, 0}, {1.5f * Math::Cos(22.5f), 0.5f, 40 - 1.5f * Math::Sin(22.5f)});
}

TEST_F(RoadMapTest, ARouteGoesOnwardsAndChangesLaneOnlyWhereItMay) {
    Ref<Node> last;
    for (const auto& [z, lanes] : {std::pair{0.0f, 3}, {10.0f, 3}, {20.0f, 3}, {30.0f, 2}, {40.0f, 3}}) {
        last = AddNode({0, 0, z}, lanes, last);
    }
    Bake();

    struct Case {
        float From, To;
        int Line;
        float Next;
        std::set<int> Lines;
    };
    for (const Case& row :
         {Case{0, 10, 3, 20, {3}}, {10, 20, 3, 30, {2}}, {20, 30, 1, 40, {1, 2, 3}}, {30, 40, 1, 30, {1, 2}}}) {
        std::set<int> lines;
        // The lane may differ from one call to the next, so many attempts gather every lane that
        // can come up. The points and the lane are set anew each time because GetNextRoute
        // overwrites them.
        for (int attempt = 0; attempt < 50; ++attempt) {
            RoadMapPointRef from = At({0, 0, row.From});
            RoadMapPointRef to = At({0, 0, row.To});
            int line = row.Line;
            TrafficManager::GetNextRoute(map, from, to, line);
            ASSERT_EQ(from->Point.z, row.To);
            ASSERT_EQ(to->Point.z, row.Next);
            lines.insert(line);
        }
        EXPECT_EQ(lines, row.Lines) << "leaving the point at " << row.To;
    }
}

TEST_F(RoadMapTest, AChainDrawnByHandSurvivesAnUndo) {
    TrafficPointClick& tool = holder.Add<TrafficPointClick>();
    tool.PlaceChain({}, Vector3::Forward, false);
    tool.CtrlZ();
    RunFrames(1);
    tool.PlaceNode({9, 0, 15}, false);
    Bake();

    // The new node and four others remain. It is linked to the one at z = 15, so after an undo the
    // tool carries on from there.
    EXPECT_EQ(map.Count(), 5);
    EXPECT_TRUE(map.FindLink(At({0, 0, 15}), At({9, 0, 15})));
    EXPECT_FALSE(traffic.FindClosestPedestrianPointFullSearch({}));
}

}  // namespace
