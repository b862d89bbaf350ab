/*
 * Checks effects that change over time: fog and background under water, objects that switch
 * themselves off, and marks that follow the nearest results of a search. The tests run frames,
 * steps or seconds and then read the shared lighting, the active flags or a list that the marks
 * write to. The search gets the hero's place and its marks through the core links, which the test
 * fills in before it starts.
 */
#include "engine/effects/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "game/core/effects/SmallEffects.h"
#include "game/core/effects/UnderwaterEffect.h"
#include "game/core/keys/Keys.h"
#include "game/core/pools/SearchProcess.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace Game::EffectTests {

using CoreEffectsTest = GameTest;

TEST_F(CoreEffectsTest, ADiveChangesFogAndBackgroundAndSurfacingRestoresAllOfIt) {
    Camera& camera = Make<Camera>({0, -0.05f, 0});
    UnderwaterEffect& water = Make<UnderwaterEffect>();
    water.FogColor = Color::Blue;
    water.FogStartDistance = 20.0f;
    const auto fog = [] {
        return std::tuple(Lighting::Current().FogColor, Lighting::Current().FogStart, Lighting::Current().FogEnd);
    };
    const auto dryFog = fog();

    // At y -0.05 the camera is below the surface, but not deep enough to change anything; at -0.1
    // it is.
    water.SetDepth(0.0f);
    RunFrames(1);
    EXPECT_EQ(fog(), dryFog);

    camera.GetTransform().SetPosition({0, -0.1f, 0});
    water.SetDepth(0.0f);
    RunFrames(2);
    // The 20 that was set as FogStartDistance comes out as the end of the fog, while its start is
    // 5.
    EXPECT_EQ(fog(), std::tuple(Color::Blue, 5.0f, 20.0f));
    EXPECT_EQ(camera.Clear, ClearMode::Color);

    camera.GetTransform().SetPosition({0, 1, 0});
    RunFrames(1);
    EXPECT_EQ(fog(), dryFog);
    EXPECT_EQ(camera.Clear, ClearMode::Sky);
}

TEST_F(CoreEffectsTest, ShortEffectsSwitchThemselvesOffInEveryUse) {
    SceneObject& timed = Spawn(R"({"components": {"DelayedDisableObject": {"Delay": 0.5}}})");
    // The second round shows that the delay starts afresh at each activation: still on after 0.4
    // seconds, off after 0.6.
    for (int use = 0; use < 2; ++use) {
        timed.SetActive(true);
        const SceneObject& hit = SpawnPool::Named(PoolKeys::hit).Spawn(Template::Load("templates/game/hit"), {});
        world.RunFor(0.4);
        EXPECT_TRUE(timed.IsActive() && hit.IsActive());
        world.RunFor(0.2);
        EXPECT_FALSE(timed.IsActive() || hit.IsActive());
    }
    // The second use got the copy that the first one gave back, so the pool has made no other.
    EXPECT_EQ(SpawnPool::Named(PoolKeys::hit).Count(), 1);
}

/// Writes its target's x, or 0 for none, into a list that it is in for as long as it lives.
class NotedMark final : public TargetMark {
public:
    explicit NotedMark(List<float>& places) : places(places), index(places.Count()) { places.push_back(0.0f); }
    // This drops the last entry, not the one at this mark's index, so the places stay right as
    // long as the marks go together or in reverse order.
    ~NotedMark() override { places.pop_back(); }
    void SetTarget(Ref<Transform> target) override { places[index] = target ? target->Position().x : 0.0f; }

private:
    List<float>& places;
    int index;
};

TEST_F(CoreEffectsTest, ASearchMarksTheNearestMatchesUntilItEnds) {
    List<float> marked;
    CoreLinks& links = OwnLinks();
    PoolManager& pools = Make<PoolManager>();
    links.FindHero = [&] { return Ref<Transform>(pools.GetTransform()); };
    links.AddTargetMark = [&](const std::string&) { return std::make_unique<NotedMark>(marked); };
    SceneObject& enemy = TemplateNamed("Enemy");
    const Ref<SceneObject> nearest = pools.GetFromPool(enemy, {2, 0, 0});
    for (const float x : {9.0f, 1.0f, -5.0f}) {
        pools.GetFromPool(enemy, {x, 0, 0});
    }

    // The enemy at x 1 is the closest, but the condition rejects it. The others follow by distance
    // from the hero at the origin, whichever side they are on: 2, -5, 9.
    auto process = std::make_unique<SearchProcess<Transform>>([](Transform& it) { return it.Position().x != 1.0f; });
    process->countMarks = 3;
    SearchProcessing& search = Make<SearchProcessing>();
    search.process = std::move(process);
    search.Init();
    RunSteps(1);
    EXPECT_THAT(marked, ElementsAre(2, -5, 9));

    pools.ReturnToPool(nearest);
    // With two matches left, the marks move up by one and the third loses its target, which it
    // notes as 0. The fifteen steps give the search time to look again.
    RunSteps(15);
    EXPECT_THAT(marked, ElementsAre(-5, 9, 0));

    // The marks belong to the search, so destroying it destroys them, and each takes an entry off
    // the list.
    Destroy(search.GetObject());
    RunFrames(1);
    EXPECT_THAT(marked, testing::IsEmpty());
}

}  // namespace Game::EffectTests
