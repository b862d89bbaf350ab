/*
 * Checks helper tools for developers: two ways to wipe saved data, a group of decisions, a damage
 * helper, a walker and a transform copier. Most tools get their public fields set by hand and are
 * then run by a direct call, by a ticked flag that the next frame acts on, or by letting time
 * pass. Wrong set-ups are checked too, and are reported by a thrown error in one tool and by a
 * logged one in another.
 */
#include "engine/physics/RigidBody.h"
#include "engine/scene/Assets.h"
#include "engine/storage/Preferences.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/managers/Holders.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/saved/DataManager.h"
#include "kit/actor/Actor.h"
#include "kit/brain/DecisionGroup.h"
#include "kit/tools/Testers.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace Game::Tools {

namespace Decisions = Game::Test;

using DeveloperTools = GameTest;

TEST_F(DeveloperTools, BothWipersLeaveNoSettingNoProgressAndNoSavedRecord) {
    const auto byStartingAScene = [] { Make<PreferenceWiper>(); };
    const auto byTheButton = [] { Make<ClearPrefsButton>().Click(); };
    // The second round writes the settings again, as the first has wiped them.
    for (const auto& wipe : {std::function<void()>(byStartingAScene), std::function<void()>(byTheButton)}) {
        BaseProfile::StoreValue(3, "QualityLevel");
        BaseProfile::StoreArray(std::vector{1, 2}, "BoughtItemsKeys");
        DataManager::Instance()->OnSaveData();
        // Makes sure there is a saved record to lose, or the check after the wipe would pass for
        // nothing.
        ASSERT_TRUE(Preferences::Has("dataKey"));

        wipe();
        RunFrames(1);
        EXPECT_FALSE(BaseProfile::HasKey("QualityLevel"));
        // An array is stored item by item, with the index added to its key, so its first item
        // stands for it.
        EXPECT_FALSE(BaseProfile::HasKey("BoughtItemsKeys0"));
        EXPECT_FALSE(Preferences::Has("dataKey"));
    }
}

// Ignores the actor and gives the answer it was set to, so a group's result rests on its terms
// alone.
struct FixedDecision final : Decisions::Decision {
    bool Answer = false;
    bool Decide(Pellum::Framework::IActor&) const override { return Answer; }
};
REGISTER_CLASS(FixedDecision);

TEST_F(DeveloperTools, ADecisionGroupCombinesFromLeftToRightStartingFromFalse) {
    using enum Decisions::EDecisionOperator;
    const auto decision = [](bool answer) {
        auto& fixed = Assets::Create<FixedDecision>();
        fixed.Answer = answer;
        return Ref<Decisions::Decision>(&fixed);
    };
    Pellum::Framework::Actor& actor = SceneObject::Create("Actor").Add<Pellum::Framework::Actor>();
    // A term holds a decision, the operator that joins it to the result so far, and whether its
    // answer is turned round first. For A or not B with both false, None sets the result to false,
    // and Or with not false then makes it true.
    struct Case {
        std::vector<Decisions::DecisionOperator> terms;
        bool expected;
    };
    for (const auto& [terms, expected] : {
             Case{{}, false},
             Case{{{decision(true), And, false}}, false},  // and with the false it starts from
             Case{{{decision(true), Or, false}}, true},
             Case{{{decision(false), None, true}}, true},
             // A (None), B (Or, not): A or not B.
             Case{{{decision(false), None, false}, {decision(true), Or, true}}, false},
             Case{{{decision(false), None, false}, {decision(false), Or, true}}, true},
             Case{{{decision(true), Or, false}, {decision(false), None, false}}, false},  // None replaces
             Case{{{decision(true), None, false}, {decision(true), And, true}}, false},
         }) {
        auto& group = Assets::Create<Decisions::DecisionGroup>();
        group._decisionOperators = terms;
        EXPECT_EQ(group.Decide(actor), expected) << terms.size() << " terms";
    }
}

TEST_F(DeveloperTools, TheTestHelperHurtsItsEntityAndSaysWhatIsMissing) {
    TestsHelper& helper = Make<TestsHelper>();
    EXPECT_FALSE(helper.CurrentHitEntity);
    EXPECT_THAT([&] { helper.SetDamage(); }, testing::ThrowsMessage<Error>("Don't have hit entity for set damage"));
    EXPECT_THAT([&] { helper.ChangeOnRagdoll(); },
                testing::ThrowsMessage<Error>("Don't have hit entity for change on ragdoll"));

    Character::HitEntity& crate = *Spawn(R"({"components": {"HitEntity": {}}})").Find<Character::HitEntity>();
    crate.Health->Setup(100.0f, 100.0f);
    helper.CurrentHitEntity = crate;
    helper.dmg = 30.0f;
    helper.SetDamage();
    EXPECT_EQ(crate.Health->Current, 70.0f);
    // The entity is there now, so this is a different refusal: the crate cannot go to ragdoll.
    EXPECT_THAT([&] { helper.ChangeOnRagdoll(); }, testing::ThrowsMessage<Error>("Can't change on ragdoll"));

    // Its flag is a button: one tick, one hit.
    helper.damage = true;
    // A flag that stayed set would hit once a frame and take 90 over these three, not 30.
    RunFrames(3);
    EXPECT_EQ(crate.Health->Current, 40.0f);
    EXPECT_FALSE(helper.damage);
}

TEST_F(DeveloperTools, ThePlayerTesterHeadsForItsTargetAtItsSpeedByFramesOrByBody) {
    for (const bool byBody : {false, true}) {
        SceneObject& walker = Spawn(R"({"components": {"RigidBody": {"UsesGravity": false}, "PlayerTesting": {}}})");
        PlayerTesting& tester = *walker.Find<PlayerTesting>();
        tester.target = Make<GameSingleton>(Vector3{0.0f, 0.0f, 10.0f}).GetTransform();
        // The body is given in both rounds, so the flag alone picks how the walker moves; gravity
        // is off so that it does not fall.
        tester.rb = walker.Find<RigidBody>();
        tester.isRb = byBody;
        world.RunFor(1.0f);
        EXPECT_NEAR(walker.GetTransform().Position().z, 2.0f, 0.05f) << byBody;
        EXPECT_NEAR(walker.GetTransform().Position().x, 0.0f, 0.001f) << byBody;
        Destroy(walker);
    }
}

TEST_F(DeveloperTools, TheTweakerCopiesNamesakesDownToItsDepthAndNamesWhatIsMissing) {
    const char* tree = R"({"position": [1, 2, 3], "scale": [2, 2, 2], "children": {
        "Arm": {"position": [0, 1, 0], "children": {"Hand": {"position": [0, 0, 1]}}},
        "Tail": {"position": [0, 0, -1]}}})";
    SceneObject& source = Spawn(tree);
    // Arm and Hand have namesakes in the source, Fin has none, and the source's Tail has none
    // here.
    SceneObject& target = Spawn(R"({"children": {"Arm": {"children": {"Hand": {}}}, "Fin": {}}})");
    TransformTweaker& tweaker = Make<TransformTweaker>();
    // Two calls that fail, one for each message below: first without transforms, then with
    // transforms but nothing chosen to copy.
    tweaker.Tweak();
    tweaker.TargetTransform = &source.GetTransform();
    tweaker.ChangeableTransform = &target.GetTransform();
    tweaker.Tweak();
    EXPECT_THAT(TakeErrors(), ElementsAre("Not set target transform or changable transform",
                                          "At least one option should be selected in 'what to copy'"));

    tweaker.copyPosition = tweaker.copyScale = tweaker.copyLocalValue = tweaker.recursive = true;
    tweaker.Tweak();
    const Transform& arm = *target.GetTransform().FindChild("Arm");
    EXPECT_EQ(target.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(target.GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(arm.LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(arm.FindChild("Hand")->LocalPosition(), Vector3::Zero);  // below the depth of 0

    // Depth 0 reached the root and its direct children, and 1 goes on to Hand.
    tweaker.howDeep = 1;
    tweaker.tweak = true;
    RunFrames(1);
    EXPECT_FALSE(tweaker.tweak);
    EXPECT_EQ(arm.FindChild("Hand")->LocalPosition(), Vector3(0, 0, 1));
    EXPECT_EQ(target.GetTransform().FindChild("Fin")->LocalPosition(), Vector3::Zero);
}

}  // namespace Game::Tools
