/*
 * Brings a set of baked tiles in line with the geometry at the least cost. The geometry is first
 * sorted into the tiles it touches, and tiles that get no triangles are dropped. Each remaining
 * tile's input is hashed together with the settings, and only where that differs from the stored
 * fingerprint is the tile baked, in parallel with the others.
 */
#include "engine/navigation/bake/Baker.h"

#include <atomic>
#include <future>
#include <thread>

#include "engine/base/Error.h"
#include "engine/navigation/bake/TileBaker.h"

namespace Engine {

namespace {

/// Raise this when a change to the code bakes different tiles from the same geometry.
constexpr std::uint64_t BakerVersion = 1;

using TileInputs = std::map<TileCoordinates, TileInput>;

TileInputs SortIntoTiles(const NavigationGeometry& geometry, const BakeSettings& settings) {
    // A tile also needs what lies just outside it, such as a wall next door that its mesh must
    // keep away from. With the default settings the margin is 5 cells, or 1.25 metres.
    const auto tilesNear = [&settings](const Bounds& box) {
        return TilesUnder({box.Center, box.Extents + Vector3::One * TileMargin(settings)}, settings);
    };
    TileInputs inputs;
    for (const NavigationSolid& solid : geometry.Solids) {
        for (const NavigationSolid::Triangle& triangle : solid.Triangles) {
            for (const TileCoordinates tile : tilesNear(BoundsOf({&triangle, 1}))) {
                // These are pointers into `geometry`, which must outlive the inputs. A triangle
                // near an edge goes to several tiles.
                inputs[tile].Triangles.push_back(&triangle);
            }
        }
        // Inside a lower solid there is no headroom anyway.
        if (solid.IsConvex && !solid.Triangles.empty() && BoundsOf(solid.Triangles).Size().y >= settings.WalkerHeight) {
            for (const TileCoordinates tile : tilesNear(BoundsOf(solid.Triangles))) {
                inputs[tile].SolidsToFill.push_back(&solid);
            }
        }
    }
    // A solid's box can reach tiles that none of its triangles do. They have no surface to walk
    // on, and the tile baker needs a triangle to find its heights. Water comes after this and only
    // looks tiles up, so it cannot create one.
    std::erase_if(inputs, [](const auto& entry) { return entry.second.Triangles.empty(); });
    for (const Bounds& water : geometry.Waters) {
        for (const TileCoordinates tile : tilesNear(water)) {
            if (const auto found = inputs.find(tile); found != inputs.end()) {
                found->second.Waters.push_back(water);
            }
        }
    }
    return inputs;
}

// It reads the raw bytes, so it suits only types without padding or pointers.
template <class Plain>
std::uint64_t HashOf(const Plain& value) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof(value)});
}

/// A sum, so that the order of the colliders does not matter.
std::uint64_t FingerprintOf(const TileInput& input, const BakeSettings& settings) {
    // With the settings in the sum, changing one of them bakes every tile again.
    std::uint64_t sum = BakerVersion + HashOf(settings) + HashOf(input.SolidsToFill.size());
    for (const NavigationSolid::Triangle* triangle : input.Triangles) {
        sum += HashOf(*triangle);
    }
    for (const Bounds& water : input.Waters) {
        sum += HashOf(water);
    }
    return sum;
}

void RunOnAllCores(const std::vector<std::function<void()>>& jobs) {
    // The shared counter gives each job to one worker, so a slow tile holds up only the worker
    // that has it.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            jobs[job]();
        }
    };
    std::vector<std::future<void>> workers;
    // `hardware_concurrency` may answer 0, hence at least one; without jobs no thread starts.
    while (workers.size() < std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), jobs.size())) {
        workers.push_back(std::async(std::launch::async, work));
    }
    for (std::future<void>& worker : workers) {
        // This rethrows what a job threw. The remaining futures then wait for their workers as
        // they are destroyed, before `work` and `next` go.
        worker.get();
    }
}

}  // namespace

int UpdateTiles(BakedTiles& tiles, const NavigationGeometry& geometry, const BakeSettings& settings) {
    if (settings.CellSize <= 0.0f || settings.CellHeight <= 0.0f) {
        throw Error("The cells of a navigation mesh need a size and a height above 0");
    }
    const TileInputs inputs = SortIntoTiles(geometry, settings);
    const std::size_t dropped = std::erase_if(tiles, [&](const auto& entry) { return !inputs.contains(entry.first); });
    std::vector<std::function<void()>> jobs;
    for (const auto& entry : inputs) {
        // The entry is made here, on one thread, so that the map no longer changes shape while
        // jobs run. Each job writes only to its own tile, and references into a map survive later
        // insertions.
        BakedTile& tile = tiles[entry.first];
        if (const std::uint64_t fingerprint = FingerprintOf(entry.second, settings); fingerprint != tile.Fingerprint) {
            jobs.emplace_back([&entry, &tile, &settings, fingerprint] {
                // If baking throws, the assignment never happens and the old fingerprint stays, so
                // the tile still counts as outdated. A tile that bakes to no layers keeps its
                // entry and is not tried again.
                tile = {fingerprint, BakeTile(entry.first, entry.second, settings)};
            });
        }
    }
    RunOnAllCores(jobs);
    return static_cast<int>(jobs.size() + dropped);
}

}  // namespace Engine
