/*
 * Tests the kit's searching and numeric helpers, where possible against a slower method that is
 * plainly right: grid paths against a flood, and the tree's nearest point against a full scan.
 * Both comparisons run on random layouts that change from round to round, so stale walls or
 * positions would show. The board, the number helpers and the stitching are checked on fixed
 * examples.
 */
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Label.h"
#include "kit/grids/GameGrid.h"
#include "kit/grids/Grid.h"
#include "kit/utilities/KdTree.h"
#include "kit/utilities/MathUtils.h"
#include "kit/utilities/SmallUtilities.h"
#include "tests/support/WorldTest.h"

using namespace Engine;
using namespace Pellum::Framework;

using KitSearch = WorldTest;

namespace {

/// The fewest steps between two cells, by flooding; -1 when there is no way.
int StepsByFlooding(Grid& grid, Node& start, const Node& target) {
    // The list is both the queue and the record of visited cells. Cells join in order of distance,
    // so the first time the target comes up its count is the smallest. A start inside a wall is
    // allowed, but a walled target is reached only if it is the start.
    List<std::pair<Ref<Node>, int>> reached{{start, 0}};
    for (int next = 0; next < reached.Count(); ++next) {
        // Copied, because adding to the list below may move its entries.
        const auto [node, steps] = reached[next];
        if (node == &target) {
            return steps;
        }
        for (const Ref<Node>& neighbour : grid.GetNeighboringNodes(*node)) {
            if (!neighbour->bIsWall && !reached.FindIf([&](const auto& entry) { return entry.first == neighbour; })) {
                reached.emplace_back(neighbour, steps + 1);
            }
        }
    }
    return -1;
}

}  // namespace

TEST_F(KitSearch, GridPathsAreAsShortAsFloodingFinds) {
    SceneObject& object = Spawn(
        R"({"components": {"Framework::Grid": {"WallMask": "Default", "vGridWorldSize": [10, 10]}, "Pathfinding": {}}})");
    Grid& grid = *object.Find<Grid>();
    // Before Init there are no cells to look up, so even the origin is out of range.
    EXPECT_THROW(grid.NodeFromWorldPoint({}), std::out_of_range);
    grid.Init();
    const auto anyCell = [] { return Vector2{Random::Range(-5, 5) + 0.5f, Random::Range(-5, 5) + 0.5f}; };
    int unreachable = 0;
    for (int round = 0; round < 80; ++round) {
        const Vector2 wall = anyCell();
        Spawn(R"({"components": {"FlatBoxCollider": {}}})").GetTransform().SetPosition({wall.x, wall.y, 0.0f});
        grid.RefreshWall();
        const Vector2 start = anyCell();
        const Vector2 target = anyCell();
        const std::optional<Nodes> path = object.Find<Pathfinding>()->FindPath(start, target);
        unreachable += path ? 0 : 1;
        ASSERT_TRUE(grid.NodeFromWorldPoint(wall).bIsWall);
        // A path leaves out its start, so its length equals the steps: a neighbour gives 1 and the
        // start itself 0. No path becomes -1, as in the flood.
        ASSERT_EQ(path ? path->Count() : -1,
                  StepsByFlooding(grid, grid.NodeFromWorldPoint(start), grid.NodeFromWorldPoint(target)));
    }
    // Guards the test itself: of the 80 rounds, enough must end with a path and enough without
    // one.
    EXPECT_TRUE(unreachable > 5 && unreachable < 75) << unreachable;
}

TEST_F(KitSearch, TheTreeAgreesWithBruteForceAsThingsMove) {
    for (const bool isFlat : {false, true}) {
        KdTree<Transform> tree(isFlat);
        EXPECT_FALSE(tree.FindClosest({}));
        for (int count = 0; count < 60; ++count) {
            tree.Add(SceneObject::Create("Point").GetTransform());
        }
        for (int round = 0; round < 30; ++round) {
            for (const Ref<Transform>& point : tree) {
                point->SetPosition(Random::Shared().InsideUnitSphere());
            }
            // The index stays valid: in the last round it is 29, with 31 points left before the
            // removal.
            tree.RemoveAt(round);
            const Vector3 query = Random::Shared().InsideUnitSphere();
            const auto distance = [&](const Ref<Transform>& point) {
                return Vector3::Scale(point->Position() - query, {1, isFlat ? 0.0f : 1.0f, 1}).Length();
            };
            ASSERT_TRUE(tree.FindClosest(query) == std::ranges::min(tree.ToList(), {}, distance));
        }
        EXPECT_FALSE(tree.FindClosest({NAN, 0, 0}));
        EXPECT_THROW(tree.RemoveAt(-1), std::out_of_range);
    }
}

TEST_F(KitSearch, ABoardIsCentredAndLabelled) {
    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    const GameGrid& board =
        *Spawn(R"({"components": {"GameGrid": {"gridInitType": "Awake", "row": 3, "column": 4, "upGrid": true,
        "isTest": true, "rowPrefabs": "@templates/kit/Row", "nodeBasePrefabs": "@templates/kit/Cell"}}})")
             .Find<GameGrid>();
    EXPECT_EQ(board.GetNodeFromMatrix(3, 2).txtIndex->Text(), "3:2");
    // Columns 0 to 3 and rows 0 to 2 are centred on the origin: 3 - 1.5 = 1.5 and 2 - 1 = 1.
    EXPECT_EQ(board.GetNodeFromMatrix(3, 2).GetPosition(), (Vector3{1.5f, 1, 0}));
    EXPECT_EQ(board.GetRow(3).y, 0);
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_THROW(board.GetRow(-1), std::out_of_range);
}

TEST_F(KitSearch, DrawsNumbersNamesAndStitchingKeepTheirPromises) {
    using namespace MathUtils;
    EXPECT_THAT(RandomDistinctNumber(3, 6, 4), testing::UnorderedElementsAre(3, 4, 5, 6));
    EXPECT_THAT(RandomDistinctNumber(3, 6, 5), testing::IsEmpty());
    EXPECT_EQ(RandomIndexWeighted(List<int>{0, -2, 5, 0}), 2);
    EXPECT_THROW(RandomWeightedValue(List<float>()), std::out_of_range);
    // Of ten entries 0.3 takes three and 0.6 takes six; the one left over goes to index 1, whose
    // chance is 0.
    EXPECT_THAT(GetChanceArray({0.3f, 0.0f, 0.6f}), testing::ElementsAre(0, 0, 0, 1, 2, 2, 2, 2, 2, 2));
    EXPECT_EQ(RandomStep(2.0f, 9.0f, 0.0f), 2.0f);
    EXPECT_EQ(ToRomanNumber(1994), "MCMXCIV");
    // Rounds to hundreds and towards the larger number, hence -1900 and not -2000.
    EXPECT_EQ(RoundUp(-1999.0f, 2), -1900);
    EXPECT_EQ(GetNumberOfDigits(-250.0f), 3);
    EXPECT_EQ(BotName::botName().Count(), 860);

    SceneObject& avatar = Spawn(R"({"children": {"metarig": {"extends": "templates/characters/Skeleton"}}})");
    Stitcher::Stitch(Spawn(R"({"extends": "models/people/Person"})"), avatar);
    // The stitched mesh must hang on the avatar's own skeleton, not on the bones it came with.
    EXPECT_TRUE(avatar.FindInChildren<SkinnedMeshRenderer>()->Bones().back()->IsInside(avatar.GetTransform()));
}
