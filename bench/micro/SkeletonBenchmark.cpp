#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/World.h"
#include "engine/scene/content/Content.h"

using namespace Engine;

namespace {

/// A frame of people who each blend a walk with a run that leans into a turn. Target: 0.2 ms for 40.
void BlendedSkeletons(benchmark::State& state) {
    World world;
    Content::Provide("Runner", R"({"components": {"Animator": {"Graph": "animation/graphs/NpcCombat"}},
        "children": {"metarig": {"extends": "templates/characters/Skeleton"}}})");
    for (int index = 0; index < state.range(0); ++index) {
        Animator& animator = *Instantiate(Template::Load("Runner")).Find<Animator>();
        animator.SetFloat("Forward", Random::Range(0.6f, 0.9f));
        animator.SetFloat("Turn", Random::Range(0.1f, 0.5f));
    }
    world.RunFrame();
    for (auto iteration : state) {
        world.RunFrame();
    }
}
BENCHMARK(BlendedSkeletons)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

}  // namespace
