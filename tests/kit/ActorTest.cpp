/*
 * Runs actors and their parts in a small world with flat ground and checks movement, targeting,
 * stats, brain, skills, bullets and behaviour trees by what can be seen from outside. Tests mostly
 * call a component or emit on an actor's shared signals, and then let time run. Where something
 * lasts a set time, the world is often stopped a little before its end and again a little after,
 * so that both too early and too late fail.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "kit/actor/Actor.h"
#include "kit/brain/BehaviourTree.h"
#include "kit/brain/Brain.h"
#include "kit/bullets/Bullet.h"
#include "kit/skills/ClipAnimator.h"
#include "kit/skills/SkillComponent.h"
#include "kit/stats/Status.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

using namespace Engine;
using namespace Pellum::Framework;

class KitActor : public WorldTest {
protected:
    KitActor() {
        Spawn(
            R"({"layer": "Terrain", "components": {"BoxCollider": {"Size": [100, 1, 100], "Center": [0, -0.5, 0]}}})");
    }

    // Starts from the kit's template, unlike the bare actor in the first test, so the components
    // do their work.
    static Actor& At(Vector3 position, const char* tag = "") {
        SceneObject& object = Instantiate(Template::Load("templates/kit/Actor"), position, {});
        object.SetTag(tag);
        return *object.Find<Actor>();
    }

    void Walk(Actor& actor, Vector3 direction, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            actor.MovementComponent().MovePhysics(direction);
            RunFrames(1);
        }
    }
};

TEST_F(KitActor, ABareActorGetsNineTwinsThatReportWhatIsMissing) {
    Actor& actor = SceneObject::Create("Bare").Add<Actor>();
    EXPECT_EQ(actor.FindAll<IBaseComponent>().Count(), 9);
    // The twins differ in how they answer: moving, changing state and reading health throw, while
    // mana reads 0.
    EXPECT_THROW(actor.MovementComponent().MoveTo(Vector3::One), NotImplemented);
    EXPECT_THROW(actor.StateComponent().ChangeState<IdleState>(), NotImplemented);
    EXPECT_THROW(actor.HealthComponent().CurrentHealth(), Error);
    EXPECT_EQ(actor.ManaComponent().CurrentMana(), 0.0f);
}

TEST_F(KitActor, FallsWalksUpAStepAndSlidesAlongAWall) {
    // The ledge's top is at 0.1 + 0.1 = 0.2 and its edge at z 23 - 20 = 3; the wall's near face is
    // at 12.5 - 0.5 = 12.
    Spawn(R"({"layer": "Terrain", "position": [0, 0.1, 23], "components": {"BoxCollider": {"Size": [60, 0.2, 40]}}})");
    Spawn(R"({"position": [0, 2, 12.5], "components": {"BoxCollider": {"Size": [60, 4, 1]}}})");
    Actor& actor = At({0, 15, 0});
    world.RunFor(0.9);
    EXPECT_GT(actor.Trans().Position().y, 1.0f);
    world.RunFor(0.2);
    EXPECT_NEAR(actor.Trans().Position().y, 0.0f, 0.05f);
    Walk(actor, Vector3::Forward, 60);
    EXPECT_TRUE(IsNear(actor.Trans().Position(), {0, 0.2f, 10}, 0.2f));
    Walk(actor, {1, 0, 1}, 60);
    // x gains the same 10 as the straight walk did in z, so the wall takes the forward part alone
    // and stops it 0.5 short of its face.
    EXPECT_TRUE(IsNear(actor.Trans().Position(), {10, 0.2f, 11.5f}, 0.2f));
}

TEST_F(KitActor, PicksTheNearerTaggedActorAndLetsGoWhenItDies) {
    Actor& seeker = At(Vector3::Zero);
    At({9, 0, 0}, "Robot");
    // Nearest of the three but untagged, so it must be passed over.
    At({2, 0, 0});
    Actor& nearer = At({0, 0, 5}, "Robot");
    RunFrames(10);
    seeker.ActorAction().OnFindTarget.Emit(true);
    EXPECT_TRUE(seeker.FinderComponent().Target() == &nearer);
    nearer.ActorAction().OnDie.Emit(nearer);
    // The robot at 9 is still there, yet the target is cleared rather than handed on.
    EXPECT_FALSE(seeker.FinderComponent().Target());
}

TEST_F(KitActor, BarsFollowHealthAndModifiersAndStatusesRunOut) {
    Actor& actor = At(Vector3::Zero);
    int changes = 0;
    actor.StatsComponent().Init("HP", 100.0f);
    actor.StatsComponent().Init("HP", 100.0f);
    actor.ActorAction().OnHealthChanged.Connect([&] { ++changes; });
    actor.HealthComponent().SetCurrentHealth(40.0f);
    EXPECT_EQ(changes, 1);
    world.RunFor(1.1);
    const Transform& bar = *actor.Trans().FindChild("Bars/Health");
    EXPECT_FLOAT_EQ(bar.Find<Picture>()->FillAmount(), 0.4f);
    EXPECT_EQ(bar.Find<Label>()->Text(), "40");

    const Ref<Status> shield =
        Spawn(R"({"components": {"ShieldStatus": {"modifier": {"duration": 3}}}})").Find<Status>();
    shield->Init(actor);
    actor.StatsComponent().AddModifier("HP", 25.0f, 3.0f, ModifierState::Multiply);
    world.RunFor(2.9);
    EXPECT_TRUE(shield);
    // 100 * 1.25 = 125: the modifier works on the full stat and not on the 40 set above, which
    // would give 50.
    EXPECT_EQ(actor.HealthComponent().CurrentHealth(), 125.0f);
    world.RunFor(0.2);
    EXPECT_FALSE(shield);
    EXPECT_EQ(actor.HealthComponent().CurrentHealth(), 100.0f);
}

TEST_F(KitActor, AnUnlockedBrainPlaysItsStateOnceEvenAfterBeingSwitchedOff) {
    Actor& actor = At(Vector3::Zero);
    List<std::string> heard;
    actor.ActorAction().OnStateChanged.Connect(
        [&](const std::shared_ptr<IState>& state) { heard.push_back(state->AnimationName); });
    actor.ActorAction().OnAnimationComplete.Connect(
        [&](const AnimationInfo& info) { heard.push_back(info.animationName + " done"); });
    RunFrames(5);
    EXPECT_FALSE(actor.StateComponent().IsCurrentState<IdleState>());
    // Switched off and on while still locked: a second start would put Idle in the list twice.
    actor.GetObject().SetActive(false);
    actor.GetObject().SetActive(true);
    actor.Find<BrainComponent>()->Lock(false);
    world.RunFor(6.0);
    EXPECT_THAT(heard, testing::ElementsAre("Idle", "Idle done"));
}

TEST_F(KitActor, ASkillCoolsDownAndItsListenerMayAddAnother) {
    ISkillComponent& skills = At(Vector3::Zero).SkillComponent();
    const std::shared_ptr<ISkill> dash = skills.AddSkill("dash", 0.0f, 5.0f);
    // Adds a skill from inside another skill's signal, so the component has to bear new skills
    // while it is telling listeners.
    dash->OnCoolDownComplete.Connect([&] { skills.AddSkill("leap", 1.0f, 1.0f); });
    EXPECT_TRUE(skills.CastSkill("dash"));
    world.RunFor(4.9);
    EXPECT_FALSE(skills.CastSkill("leap"));
    world.RunFor(0.2);
    EXPECT_TRUE(!dash->IsBusy() && skills.CastSkill("leap"));
}

TEST_F(KitActor, ABulletFliesAtItsSpeedAndAMissileTurnsOntoItsTarget) {
    Bullet& bullet =
        *Spawn(R"({"components": {"Framework::Bullet": {}, "BulletMovementComponent": {}}})").Find<Bullet>();
    Bullet_HomingMissile& missile = SceneObject::Create("Missile").Add<Bullet_HomingMissile>();
    bool hasArrived = false;
    // Arrival between 1.9 and 2.1 s over 30 units means about 15 units a second.
    bullet.BulletMovementComponent->MoveTweeningBaseSpeed(
        {30, 0, 0}, [&] { hasArrived = true; }, Ease::Linear);
    // The missile starts facing forward while its target flies off along x, so it has to turn a
    // quarter.
    missile.Init(bullet.Trans());
    missile.Move();
    world.RunFor(1.9);
    EXPECT_FALSE(hasArrived);
    world.RunFor(0.2);
    EXPECT_TRUE(hasArrived);
    EXPECT_TRUE(IsNear(missile.GetTransform().Forward(), Vector3::Right, 0.1f));
}

TEST(BehaviourTree, SelectorsAndSequencesStopAtTheChildThatDecides) {
    std::string ran;
    const auto leaf = [&](char name, BT_Status result) -> std::shared_ptr<BT_Node> {
        // Name and result are copied because the node runs after this call has returned; the
        // record of runs is shared.
        return std::make_shared<BT_ActionNode>([&ran, name, result] {
            ran += name;
            return result;
        });
    };
    // b fails and ends the sequence before c, then d succeeds and ends the selector before e.
    const auto sequence = std::make_shared<BT_Sequence>(List<std::shared_ptr<BT_Node>>{
        leaf('a', BT_Status::Success), leaf('b', BT_Status::Failure), leaf('c', BT_Status::Success)});
    EXPECT_EQ(BT_Selector({sequence, leaf('d', BT_Status::Success), leaf('e', BT_Status::Success)}).Evaluate(),
              BT_Status::Success);
    EXPECT_EQ(ran, "abd");
}
