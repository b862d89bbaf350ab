/*
 * Builds a town out of boxes in memory and times the work on its navigation mesh: baking it,
 * loading it, finding paths and carving an obstacle. The bake starts from empty tiles each time.
 * The others start from one set of tiles, baked on first use and then kept, which they receive as
 * const and so cannot spoil for each other.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/bake/Baker.h"
#include "engine/navigation/mesh/NavigationMesh.h"
#include "engine/physics/geometry/Shape.h"

namespace Engine {
namespace {

/// 800 m square: 400 buildings on pavements, with a post at each corner.
NavigationGeometry MakeTown() {
    NavigationGeometry town;
    const auto addBox = [&town](Vector3 center, Vector3 halfSize) {
        NavigationSolid& solid = town.Solids.emplace_back(NavigationSolid{.IsConvex = true});
        Physics::AppendTriangles(Physics::Shape::Box({center, {}}, halfSize), solid.Triangles);
    };
    // The ground's top lies at y = 0: its centre is at -1 and its half height is 1.
    addBox({400, -1, 400}, {400, 1, 400});
    // Centres run 20, 60 and so on to 780, 20 each way. A pavement reaches 15 m from its centre,
    // so the first ends at 35, the next begins at 45, and a road of 10 m lies between.
    for (float x = 20; x < 800; x += 40) {
        for (float z = 20; z < 800; z += 40) {
            addBox({x, 0, z}, {15, 0.12f, 15});
            addBox({x, 0, z}, {11, 30, 11});
            for (const Vector3 corner : {Vector3{14, 0, 14}, {14, 0, -14}, {-14, 0, 14}, {-14, 0, -14}}) {
                addBox(Vector3{x, 0, z} + corner, {0.2f, 4, 0.2f});
            }
        }
    }
    return town;
}

const BakedTiles& TownTiles() {
    static BakedTiles tiles;
    if (tiles.empty()) {
        UpdateTiles(tiles, MakeTown(), {});
    }
    return tiles;
}

void NavigationBake(benchmark::State& state) {
    const NavigationGeometry town = MakeTown();
    for ([[maybe_unused]] auto run : state) {
        BakedTiles tiles;
        benchmark::DoNotOptimize(UpdateTiles(tiles, town, {}));
    }
}
// The process's CPU time includes worker threads, which the calling thread's own time would miss.
BENCHMARK(NavigationBake)->MeasureProcessCPUTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void NavigationLoad(benchmark::State& state) {
    const NavigationGeometry town = MakeTown();
    const BakedTiles& baked = TownTiles();
    for ([[maybe_unused]] auto run : state) {
        BakedTiles tiles = baked;
        UpdateTiles(tiles, town, {});
        const NavigationMesh mesh(std::move(tiles), {});
    }
}
BENCHMARK(NavigationLoad)->Unit(benchmark::kMillisecond);

void NavigationPathTo(benchmark::State& state, Vector3 goal) {
    NavigationMesh mesh(TownTiles(), {});
    // In the middle of a road: the pavements on either side end at x = 395 and begin again at x =
    // 405.
    const NavigationPoint start = mesh.FindNearest({400, 0, 410}, 1).value();
    for ([[maybe_unused]] auto run : state) {
        benchmark::DoNotOptimize(mesh.FindPath(start, goal));
    }
}
BENCHMARK_CAPTURE(NavigationPathTo, RoundTheBlock, {440, 0, 430})->Unit(benchmark::kMicrosecond);
// The top of the building centred on (420, 420), whose half height of 30 around y = 0 puts its
// roof at 30.
BENCHMARK_CAPTURE(NavigationPathTo, Roof, {420, 30, 420})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NavigationPathTo, FarCorner, {760, 0, 770})->Unit(benchmark::kMicrosecond);

void NavigationCarve(benchmark::State& state) {
    NavigationMesh mesh(TownTiles(), {});
    for ([[maybe_unused]] auto run : state) {
        mesh.SetObstacle(1, ObstacleBox{{400, 1, 420}, {1, 0.7f, 2.2f}, 20});
        benchmark::DoNotOptimize(mesh.Revision());
    }
}
BENCHMARK(NavigationCarve)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
