/*
 * Times storing and reading profile values, and a round trip through an object pool. The profile
 * benchmarks each open a data folder of their own in the temporary directory and delete it when
 * they end. The pool benchmark builds a world instead, and reads the thread's allocation counter
 * before and after each round trip.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/micro/Allocations.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/profile/BaseProfile.h"

using namespace Engine;
using namespace Game;

namespace {

/// A data folder on the real disk, for the length of one benchmark.
struct ScratchFolder {
    ScratchFolder() { DataFolder::Open(Path); }

    ~ScratchFolder() {
        DataFolder::Close();
        std::filesystem::remove_all(Path);
    }

    // Initialised before the constructor's body runs, so Open already sees it. The process id
    // keeps two runs at once out of each other's files.
    std::filesystem::path Path = std::filesystem::temp_directory_path() / fmt::format("streetbrawl-bench-{}", getpid());
};

/// Target: under 100 us.
void StoringAValue(benchmark::State& state) {
    const ScratchFolder folder;
    int money = 0;
    for ([[maybe_unused]] auto turn : state) {
        BaseProfile::StoreValue(++money, "Money");
    }
}

void StoringAnArrayOfFifty(benchmark::State& state) {
    const ScratchFolder folder;
    List<int> items(50);
    for ([[maybe_unused]] auto turn : state) {
        ++items.front();
        BaseProfile::StoreArray(items, "Items");
    }
}

void ReadingAValue(benchmark::State& state) {
    const ScratchFolder folder;
    for ([[maybe_unused]] auto turn : state) {
        benchmark::DoNotOptimize(BaseProfile::ResolveValue("Money", 5));
    }
}

/// Target: no allocations.
void TakingFromAndReturningToAWarmPool(benchmark::State& state) {
    World world;
    PoolManager& pools = SceneObject::Create("Pools").Add<PoolManager>();
    SceneObject& prefab = Template::Load("templates/effects/Hit");
    const auto takeAndReturn = [&] {
        const Ref<SceneObject> copy = pools.GetFromPool(prefab, Vector3::One);
        pools.AddBeforeReturnEvent(copy, &pools, [](SceneObject&) {});
        pools.ReturnToPool(copy);
    };
    // One round trip before the loop fills the pool, so that making the first copy is neither
    // timed nor counted.
    takeAndReturn();

    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto turn : state) {
        const std::int64_t before = AllocationCount();
        takeAndReturn();
        allocations += AllocationCount() - before;
    }
    // The sum is divided by the iterations: 5 allocations in 1000 turns show as 0.005.
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

}  // namespace

BENCHMARK(StoringAValue)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoringAnArrayOfFifty)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadingAValue)->Unit(benchmark::kMicrosecond);
BENCHMARK(TakingFromAndReturningToAWarmPool)->Unit(benchmark::kMicrosecond);
