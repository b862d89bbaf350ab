/*
 * Drives the figure's animator through whole graphs and checks the states, root speeds and events
 * that come out. A test calls Begin to load and restart a graph, then After to set parameters and
 * let time pass, and compares the state After returns. Events collect in one list for the length
 * of a test, so their order and number can be checked. Upper layers are asked about by index.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/scene/Assets.h"
#include "tests/support/FigureTest.h"
#include "tests/support/Near.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using Settings = std::initializer_list<std::pair<const char*, float>>;

class HumanGraphsTest : public FigureTest {
protected:
    void SetUp() override {
        // The hero's landings make their sounds through these.
        Spawn(
            R"({"components": {"PoolManager": {}}, "children": {"Sounds": {"extends": "templates/sound/PointSounds"}}})");
        // Keeps the events in the order in which they fire.
        animator.EventFired.Connect([this](const ClipEvent& event) { events.push_back(event.Method); });
    }

    // Rebinds the animator to the new graph and runs one frame before the test sets its
    // parameters. The recorded events are left as they are.
    void Begin(std::string_view graph) {
        animator.Graph = Assets::Load<AnimatorGraph>(fmt::format("animation/graphs/{}", graph));
        animator.Rebind();
        RunFrames(1);
    }

    /// Sets the parameters, lets the time pass, and gives the first layer's state.
    std::string After(Settings settings, double seconds) {
        // Every parameter goes through SetFloat, switches and triggers as 0 or 1. Those not named
        // keep what they had, so successive calls build on one another.
        for (const auto& [name, value] : settings) {
            animator.SetFloat(name, value);
        }
        world.RunFor(seconds);
        return animator.CurrentState().Name.Text();
    }

    List<std::string> events;
};

TEST_F(HumanGraphsTest, EachWayOfMovingHasItsStateAndRootSpeed) {
    // Besides plain movement, the rows settle which state wins: Strafe over Crouch when both are
    // set, and WallClimb over falling when a wall is near. Backing away without Strafe stays in
    // Grounded and has no root speed.
    const struct {
        const char* Graph;
        Settings Parameters;
        const char* State;
        Vector3 Velocity;
    } cases[] = {
        {"Hero", {{"Forward", -0.5f}, {"Turn", 3.0f}}, "Grounded", {}},
        {"Hero", {{"Forward", 0.4f}}, "Grounded", {0, 0, 1.6f}},
        {"Hero", {{"Forward", 0.8f}, {"Turn", 0.3f}}, "Grounded", {0, 0, 6}},
        {"Hero", {{"Forward", 1}, {"Sprint", 1}}, "Grounded", {0, 0, 9.5f}},
        {"Hero", {{"Forward", 0.8f}, {"Crouch", 1}}, "Crouch", {0, 0, 1.2f}},
        {"Hero", {{"StrafeDir", -0.8f}, {"Strafe", 1}, {"Crouch", 1}}, "Strafe", {-3, 0, 0}},
        {"Hero", {{"Forward", -0.8f}, {"Strafe", 1}, {"RangedWeaponType", 4}}, "Strafe", {0, 0, -3}},
        {"Hero", {{"Forward", 0.8f}, {"OnGround", 0}, {"NearWall", 1}}, "WallClimb", {0, 3, 0}},
        {"Hero", {{"StrafeDir", 0.8f}, {"OnGround", 0}, {"NearWall", 1}}, "WallClimb", {3, 0, 0}},
        {"Hero", {{"Forward", 0.8f}, {"OnGround", 0}, {"IsOnWater", 1}}, "Swim", {0, 0, 3}},
        {"Hero", {{"Forward", 1}, {"OnGround", 0}, {"IsOnWater", 1}}, "Swim", {0, 0, 4.5f}},
        {"Hero", {{"OnGround", 0}, {"Gliding", 1}}, "Glide", {}},
        {"Hero", {{"OnGround", 0}, {"IsFlying", 1}, {"Sprint", 1}}, "FlySprint", {}},
        {"Hero", {{"isSilking", 1}, {"isSilkDone", 1}, {"isSilkMove", 1}}, "SilkWall", {}},
        {"NpcQuiet", {{"Walk", 1}}, "Walk", {0, 0, 1.3f}},
        {"NpcCombat", {{"Forward", 2.5f}}, "Grounded", {0, 0, 7.5f}},
    };
    for (const auto& row : cases) {
        Begin(row.Graph);
        // A full second leaves time for blending, so the velocity read next is that of the settled
        // state.
        EXPECT_EQ(After(row.Parameters, 1.0), row.State);
        EXPECT_TRUE(IsNear(animator.Velocity(), row.Velocity, 0.02f)) << row.State;
    }
}

TEST_F(HumanGraphsTest, NothingThatHappensInAVaultLosesItsEnd) {
    for (const char* vault : {"ClimbLow", "ClimbMedium"}) {
        Begin("Hero");
        After({{vault, 1}}, 0.1);
        // The rope pulls him away 0.1 s into the vault, yet its end must still be reported, and
        // only once.
        EXPECT_EQ(After({{"OnGround", 0}, {"NearWall", 1}, {"ShootRopeDrag", 1}}, 1.0), "RopeDrag");
        // Takes the list and leaves it empty, so the second vault is judged by its own events.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("ClimbStart", "ClimbEnd"));
    }
}

TEST_F(HumanGraphsTest, OneOffMovesEndByThemselves) {
    Begin("Hero");
    // The moves follow one another without a new Begin, so each has to be back in Grounded within
    // a second for the next to start from there.
    for (const char* trigger : {"ShootRopeFly", "ShootRopeDrag", "RopeFail", "DoAbility"}) {
        EXPECT_NE(After({{trigger, 1}}, 0.3), "Grounded") << trigger;
        EXPECT_EQ(After({}, 0.7), "Grounded") << trigger;
    }
    // A fall at -20 with these landings switched on. Touching down shows HeroLand after 0.2 s, and
    // 0.6 s later it is over.
    After({{"OnGround", 0}, {"Jump", -20}, {"UseSuperheroLandings", 1}}, 0.5);
    EXPECT_EQ(After({{"OnGround", 1}}, 0.2), "HeroLand");
    EXPECT_EQ(After({}, 0.6), "Grounded");
    // Covers the whole test, so the one-off moves before the landing must not have fired anything.
    EXPECT_THAT(events, ElementsAre("SpawnGroundHit"));
}

TEST_F(HumanGraphsTest, EveryWayIntoAVehicleEndsInTheSeatAndLeavingBeatsAPendingEntry) {
    for (const float type : {0.0f, 2.0f, 5.0f}) {
        for (const float forced : {0.0f, 1.0f}) {
            Begin("Hero");
            EXPECT_EQ(After({{"VehicleType", type}, {"ForceGet", forced}, {"GetIn", 1}}, 3.0), "Seated");
            // Exactly one StartTweak for each entry, whichever vehicle type it is and whether or
            // not it is forced.
            EXPECT_THAT(std::exchange(events, {}), ElementsAre("StartTweak"));
            EXPECT_EQ(After({{"GetOut", 1}}, 1.4), "Grounded");
        }
    }
    for (const float type : {0.0f, 4.0f}) {
        // Asks to get in and out at once, starting from the Grounded state in which the loop above
        // ended.
        EXPECT_EQ(After({{"VehicleType", type}, {"GetIn", 1}, {"GetOut", 1}}, 2.0), "Grounded");
        // Neither request may remain set; a leftover GetIn could begin an entry later.
        EXPECT_FALSE(animator.GetBool("GetIn") || animator.GetBool("GetOut"));
    }
}

TEST_F(HumanGraphsTest, UpperLayersStrikeOnlyOnExactValuesAndPutTheGunDownOnAWall) {
    // Layer indices in the Hero graph. The base layer is 0, the one whose state After returns.
    constexpr int Guns = 1;
    constexpr int Carry = 2;
    constexpr int Melee = 3;
    Begin("Hero");
    After({{"CarriedMeleeType", 0}}, 0.3);
    EXPECT_TRUE(animator.IsInState("Empty", Carry));
    After({{"CarriedMeleeType", 2}}, 0.3);
    EXPECT_TRUE(animator.IsInState("Shoulder", Carry));
    After({{"CarriedMeleeType", -1}}, 0.3);
    EXPECT_TRUE(animator.IsInState("Empty", Carry));

    // A Melee of -1 must not strike although DoMelee asks for it. The gun type set here is what
    // the Guns layer is checked for further down.
    After({{"DoMelee", 1}, {"Melee", -1}, {"RangedWeaponType", 4}}, 0.2);
    EXPECT_TRUE(animator.IsInState("Empty", Melee));
    After({{"Melee", 103}}, 0.1);
    // Melee is already back at 0, so the kick has to play on from the value it was started with.
    After({{"Melee", 0}}, 0.4);
    EXPECT_EQ(animator.CurrentClip(Melee)->AssetName(), "HighKickRight");

    EXPECT_TRUE(animator.IsInState("Hold", Guns));
    After({{"OnGround", 0}, {"NearWall", 1}}, 0.1);
    EXPECT_TRUE(animator.IsInState("Empty", Guns));
}

TEST_F(HumanGraphsTest, GettingUpStartsOnTheGroundAtOnceAndAgainAfterASecondFall) {
    Begin("GetUp");
    // The back comes twice in a row to show that the same fall can be risen from again; nothing
    // here sets the parameter back to false.
    for (const auto& [side, bellyUp] :
         {std::pair("GetUpFromBack", 1.0f), {"GetUpFromBack", 1.0f}, {"GetUpFromChest", -1.0f}}) {
        animator.SetBool(side, true);
        RunFrames(1);
        EXPECT_LT(PositionOf(HumanBone::Head).y, 0.3f);
        // Forward of the hips points up, about 1, when he lies on his back and down, about -1, on
        // his chest.
        EXPECT_NEAR(animator.Bone(HumanBone::Hips)->Forward().y, bellyUp, 0.05f);
        world.RunFor(1.9);
        EXPECT_GT(PositionOf(HumanBone::Head).y, 1.55f);
    }
}

}  // namespace
