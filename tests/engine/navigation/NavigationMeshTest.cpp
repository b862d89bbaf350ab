/*
 * Bakes boxes and water into tiles, builds a mesh from them and checks the routes it finds. A test
 * first adds its geometry to a ground of 100 by 100 m whose top lies at height 0, then asks for
 * paths; the first request does the baking. Expected lengths follow from the layout by plain
 * geometry. The last test works on the tiles themselves, counting how many are baked again after a
 * change and after a trip through a file.
 */
#include "engine/navigation/mesh/NavigationMesh.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/navigation/bake/Baker.h"
#include "engine/navigation/bake/TileFile.h"
#include "engine/physics/geometry/Shape.h"
#include "tests/support/Near.h"

namespace Engine {
namespace {

class NavigationBake : public testing::Test {
protected:
    NavigationBake() { AddBox({0, -0.5f, 0}, {100, 1, 100}); }

    void AddBox(Vector3 center, Vector3 size, Vector3 angles = {}) {
        NavigationSolid& solid = geometry.Solids.emplace_back(NavigationSolid{.IsConvex = true});
        Physics::AppendTriangles(Physics::Shape::Box({center, Quaternion::Euler(angles)}, size / 2.0f),
                                 solid.Triangles);
    }

    // Bakes at the first call and keeps that mesh, so geometry added later goes unseen by it. The
    // start must lie within 1 m of the mesh, or value() throws.
    NavigationPath Path(Vector3 from, Vector3 to, AreaMask areas = AllAreas) {
        if (!mesh) {
            UpdateTiles(tiles, geometry, {});
            mesh.emplace(tiles, BakeSettings());
        }
        return mesh->FindPath(mesh->FindNearest(from, 1.0f).value(), to, areas);
    }

    NavigationGeometry geometry;
    BakedTiles tiles;
    std::optional<NavigationMesh> mesh;
};

TEST_F(NavigationBake, LeadsRoundABuildingAndNeverIntoOrOntoIt) {
    AddBox({0, 10, 0}, {20, 20, 20});
    const NavigationPath round = Path({-20, 0, 0}, {20, 0, 0});
    EXPECT_EQ(round.Status, PathStatus::Complete);
    // Hugging the corners would take 2 * sqrt(10² + 10²) + 20 = 48.28, so a longer way shows that
    // the walker keeps clear of the walls.
    EXPECT_THAT(round.Length(), testing::AllOf(testing::Gt(48.3f), testing::Lt(52.0f)));
    EXPECT_FALSE(mesh->FindNearest({0, 0, 0}, 8.0f));

    // The roof cannot be reached from the ground, so the path ends at the foot of the wall below
    // the goal. The roof is walkable in itself, as the next path over it shows.
    const NavigationPath toRoof = Path({-20, 0, 0}, {-8, 20, 0});
    EXPECT_EQ(toRoof.Status, PathStatus::Partial);
    EXPECT_TRUE(IsNear(toRoof.Corners.back(), {-10.5f, 0, 0}, 0.4f));
    EXPECT_EQ(Path({-5, 20, -5}, {5, 20, 5}).Status, PathStatus::Complete);
    EXPECT_TRUE(IsNear(Path({-20, 0, 0}, {30, 120, 30}).Corners.back(), {30, 0, 30}, 0.2f));
    EXPECT_EQ(Path({-20, 0, 0}, {900, 0, 0}).Status, PathStatus::None);
}

TEST_F(NavigationBake, TakesKerbsRampsAndUnderpassesButNoLedges) {
    AddBox({-30, 0.075f, 0}, {8, 0.15f, 8});
    AddBox({-15, 0.45f, 0}, {8, 0.9f, 8});
    AddBox({20, 3.9f, 10}, {8, 0.2f, 8});
    // Rises by 12.8 * sin(18.4°), about 4 m, to meet the slab whose top is at 4. The goal is right
    // above the start, yet the route has to go back some 16 m to the foot of the ramp and up
    // again.
    AddBox({20, 1.9f, 0}, {4, 0.2f, 12.8f}, {-18.4f, 0, 0});
    EXPECT_EQ(Path({0, 0, 0}, {-30, 0.15f, 0}).Status, PathStatus::Complete);
    EXPECT_EQ(Path({0, 0, 0}, {-15, 0.9f, 0}).Status, PathStatus::Partial);
    EXPECT_NEAR(Path({10, 0, 10}, {30, 0, 10}).Length(), 20.0f, 0.1f);
    const NavigationPath upstairs = Path({20, 0, 10}, {20, 4, 10});
    EXPECT_EQ(upstairs.Status, PathStatus::Complete);
    EXPECT_GT(upstairs.Length(), 28.0f);
}

TEST_F(NavigationBake, KeepsOutOfWaterWhereItCan) {
    // The sizes are half extents. The first pool can be passed at its ends, 32 m or so against 20
    // straight through. The second reaches beyond both edges of the ground, so it has to be waded,
    // and without water allowed the path stays partial.
    geometry.Waters = {{{0, 0, 0}, {5, 1, 10}}, {{30, 0, 0}, {2, 1, 60}}};
    EXPECT_GT(Path({-10, 0, 0}, {10, 0, 0}).Length(), 30.0f);
    EXPECT_EQ(mesh->FindNearest({0, 0, 0}, 1.0f)->Area, NavigationArea::Water);
    EXPECT_EQ(Path({20, 0, 0}, {40, 0, 0}).Status, PathStatus::Complete);
    EXPECT_EQ(Path({20, 0, 0}, {40, 0, 0}, MaskOf(NavigationArea::Ground)).Status, PathStatus::Partial);
}

TEST_F(NavigationBake, CarvesATurnedBoxAcrossTilesAndHealsAgain) {
    ASSERT_NEAR(Path({-6, 0, 6}, {6, 0, -6}).Length(), 16.97f, 0.1f);
    // The long side lies across the route of 12 * sqrt(2) = 16.97, with 5 m to get past on either
    // hand. The box hangs from 0.5 to 1.9 m above the ground and still bars the way.
    mesh->SetObstacle(1, ObstacleBox{{0, 1.2f, 0}, {1, 0.7f, 5}, 45});
    EXPECT_GT(Path({-6, 0, 6}, {6, 0, -6}).Length(), 20.0f);
    EXPECT_FALSE(mesh->FindNearest({3, 0, 3}, 0.3f));
    // Someone has to get to the door of a car, from either side.
    for (const float side : {-1.0f, 1.0f}) {
        // A point 0.3 m from the long side, whose half width is 1.
        const Vector3 door = Vector3{side, 0, -side}.Normalized() * 1.3f;
        EXPECT_TRUE(IsNear(mesh->FindNearest(door, 2.0f)->Position, door, 0.45f));
    }
    mesh->SetObstacle(1, std::nullopt);
    EXPECT_NEAR(Path({-6, 0, 6}, {6, 0, -6}).Length(), 16.97f, 0.1f);
}

TEST_F(NavigationBake, BakesOnlyWhatChangedSinceTheFileWasWritten) {
    // The process number keeps test runs at the same time from sharing a file.
    const std::filesystem::path file = fmt::format("{}navigation-{}.tiles", testing::TempDir(), getpid());
    AddBox({12, 2, 12}, {4, 4, 4});
    EXPECT_EQ(UpdateTiles(tiles, geometry, {}), 36);
    WriteTileFile(file, tiles);
    tiles = ReadTileFile(file);
    // The order of the solids must not matter, or tiles would be baked again for nothing.
    std::ranges::reverse(geometry.Solids);
    EXPECT_EQ(UpdateTiles(tiles, geometry, {}), 0);
    AddBox({-12, 2, 12}, {4, 4, 4});
    // The new box touches one tile of the 36; a different walker radius below changes them all.
    EXPECT_EQ(UpdateTiles(tiles, geometry, {}), 1);
    EXPECT_GT(Path({-20, 0, 12}, {20, 0, 12}).Corners.Count(), 2);
    EXPECT_EQ(UpdateTiles(tiles, geometry, {.WalkerRadius = 0.45f}), 36);

    // A file cut in half reads as no tiles at all, not as those that survived, and a missing file
    // does the same.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    EXPECT_TRUE(ReadTileFile(file).empty());
    std::filesystem::remove(file);
    EXPECT_TRUE(ReadTileFile(file).empty());
}

}  // namespace
}  // namespace Engine
