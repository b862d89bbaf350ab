/*
 * Checks the boss in the city scene: how its state graph picks the next state, and how its shots
 * travel and hurt. Each test gets a boss 15 metres from the hero, and shots are created from their
 * own templates with that boss as their owner. Outcomes are read after running frames or seconds,
 * since both the mind and the shots advance with time.
 */
#include "engine/scene/Assets.h"
#include "game/mission/boss/BossHitEntity.h"
#include "game/mission/boss/BossManager.h"
#include "game/mission/boss/attacks/Shots.h"
#include "game/mission/boss/mind/AIGraph.h"
#include "game/mission/boss/mind/StateController.h"
#include "tests/game/quest/CityTest.h"

using namespace Engine;
using namespace Game::Mission::Boss;

namespace {

class BossTest : public CityTest {
protected:
    // Measures along the world's forward axis, whichever way the hero faces, and from where he
    // stands at the moment of the call.
    static Vector3 AheadOfHero(float metres) { return Hero().GetTransform().Position() + Vector3::Forward * metres; }

    BossManager& boss =
        *Instantiate(Template::Load("templates/missions/Scrapjaw"), AheadOfHero(15), {}).Find<BossManager>();

    void Fire(const std::string& shot, Vector3 from) {
        Instantiate(Template::Load("templates/missions/" + shot), from, {}).Find<ShotWeapon>()->Init(1.0f, boss);
    }
};

TEST_F(BossTest, TheFirstTransitionThatLeadsAnywhereWinsAndAMissingTargetIsHarmless) {
    Content::Provide("tests/Graph", R"({"class": "AIGraph", "m_StartState": "Lost", "nodes": [
        {"name": "Lost",
         "actions": [{"class": "ChaseAction"}, {"class": "PatrolAction"}, {"class": "WalkToPoint", "indexLevelPoint": 3},
                     {"class": "AttackAction", "rotateToTarget": true}, {"class": "RotateToChaserAction"}],
         "transitions": [[{"class": "ActiveStateDecision"}, "Wrong"], [{"class": "RangeDecision", "range": 999}, "Wrong"],
                         [{"class": "HealthLowerThanDecision"}, "Hurt"], [{"class": "FullHealthDecision"}, "Wrong"]]},
        {"name": "Hurt", "transitions": [[{"class": "OnHitDecision"}, "", "Calm"]]},
        {"name": "Calm"}, {"name": "Wrong"}]})");
    StateController& mind = *boss.m_StateController;
    // The graph has to be in place before Setup so that the mind starts from its Lost state.
    mind.m_AiGragh = Assets::Load<AIGraph>("tests/Graph");
    boss.Setup({});
    RunFrames(5);
    EXPECT_EQ(mind.currentState->name, "Lost");

    // The blow takes 60% of full health and leaves 40%, low enough for the step to Hurt.
    boss.m_HitEntity->OnHit(Game::Character::DamageType::Instant, Hero(), 0.6f * boss.m_HitEntity->Health->Max, {}, {});
    RunFrames(5);
    EXPECT_EQ(mind.currentState->name, "Hurt");
    // Hurt holds for the first frames after the blow and gives way to Calm once it is no longer
    // recent.
    world.RunFor(0.3f);
    EXPECT_EQ(mind.currentState->name, "Calm");
}

TEST_F(BossTest, ARocketHurtsOnlyAHeroWhoHasStayed) {
    const Game::Character::CharacterStat& health = *Hero().Health;
    Fire("BossRocket", AheadOfHero(15));
    // The rocket is already on its way when the hero moves, so it must not follow him or reach him
    // there.
    MoveHeroTo(AheadOfHero(-6));
    world.RunFor(1.5f);
    EXPECT_EQ(health.Current, health.Max);

    // The distance is taken from the hero's new place, so this rocket starts on top of him and
    // hurts at once.
    Fire("BossRocket", AheadOfHero(0));
    EXPECT_LT(health.Current, health.Max);
}

TEST_F(BossTest, AVolleyIsFiveShotsHalfASecondApart) {
    // Keeps the hero alive through the whole volley.
    Hero().Immortal = true;
    Fire("BossVolley", AheadOfHero(15));
    world.RunFor(1.25f);
    // Shots leave at 0, 0.5 and 1 second, so three are out at 1.25. The fifth leaves at 2, and by
    // 3.25 no sixth has followed.
    EXPECT_EQ(FindAllInScene<RocketShot>().Count(), 3);
    world.RunFor(2.0f);
    EXPECT_EQ(FindAllInScene<RocketShot>().Count(), 5);
}

}  // namespace
