/*
 * Times three basic costs of a scene: a frame over many objects, a copy of a small hierarchy, and
 * access through a Ref. Spinner gives the frames something to update and the copies a reference to
 * carry. The frame benchmark also counts the allocations made inside its timed frames.
 */
#include <benchmark/benchmark.h>

#include "bench/micro/Allocations.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

class Spinner : public Component {
public:
    static void Describe(TypeBuilder<Spinner>& type) {
        type.Field("Speed", &Spinner::Speed);
        type.Field("Partner", &Spinner::Partner);
    }

    float Speed = 1.0f;
    Ref<Transform> Partner;

private:
    void OnFrame() override { angle += Speed * Time::Delta(); }

    float angle = 0.0f;
};

/// Target: under 100 us, and no allocation.
void FrameOverTenThousandObjects(benchmark::State& state) {
    World world;
    for (int index = 0; index < 10'000; ++index) {
        SceneObject& object = SceneObject::Create("Object");
        // Gives 1,000 of the objects a component to update; the rest are empty.
        if (index % 10 == 0) {
            object.Add<Spinner>();
        }
    }
    // Frames run ahead, so that one-time work at the start is not counted.
    world.RunFor(0.1);
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto turn : state) {
        const std::int64_t before = AllocationCount();
        world.RunFrame();
        allocations += AllocationCount() - before;
    }
    // A plain total, not an average, so even one allocation in the whole run shows as 1.
    state.counters["allocations"] = static_cast<double>(allocations);
}

/// Target: under 200 us.
void CopyOfSixtyObjects(benchmark::State& state) {
    World world;
    SceneObject& original = SceneObject::Create("Original");
    Ref<Transform> parent = original.GetTransform();
    for (int index = 1; index < 60; ++index) {
        SceneObject& part = SceneObject::Create("Part", parent);
        part.Add<Spinner>().Partner = parent;
        // Every sixth part sends the next back to the root, which gives nine chains six deep and a
        // last one of five.
        parent = index % 6 == 0 ? original.GetTransform() : part.GetTransform();
    }
    for ([[maybe_unused]] auto turn : state) {
        Destroy(Instantiate(original));
        state.PauseTiming();
        // The frame after each destroyed copy runs off the clock.
        world.RunFrame();
        state.ResumeTiming();
    }
}

void FollowingARef(benchmark::State& state) {
    World world;
    Ref<SceneObject> object = SceneObject::Create("Object");
    for ([[maybe_unused]] auto turn : state) {
        // Makes the compiler assume that the Ref may have changed, so that it must be followed
        // anew each turn.
        benchmark::DoNotOptimize(object);
        benchmark::DoNotOptimize(object->Layer());
    }
}

}  // namespace

BENCHMARK(FrameOverTenThousandObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyOfSixtyObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(FollowingARef);
