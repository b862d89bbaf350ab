/*
 * Solves a two-bone limb with plain vectors first, then drives a whole figure and reads its bones.
 * The fixture's handler copies its goals into the request of each IK pass, so a test fills in the
 * goals, runs some frames and only then looks at the bones.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ik/IkGoals.h"
#include "engine/animation/ik/TwoBoneIk.h"
#include "engine/scene/Assets.h"
#include "tests/support/FigureTest.h"
#include "tests/support/Near.h"

using namespace Engine;

namespace {

TEST(TwoBoneIk, KeepsItsLengthsWhateverItIsAskedFor) {
    const TwoBoneChain limb{{}, {0, -3, 0}, {0, -7, 0}};
    // The bones are 3 and 4 long and the target is 5 away, a right triangle: the middle lies 9 / 5
    // = 1.8 along the line to the target and 12 / 5 = 2.4 off it, on the hint's side.
    const TwoBoneChain bent = SolveTwoBoneIk(limb, {5, 0, 0}, {0, 0, 9});
    EXPECT_TRUE(IsNear(bent.End, {5, 0, 0}));
    EXPECT_TRUE(IsNear(bent.Middle, {1.8f, 0, 2.4f}));

    // A target past the full reach of 7, a target on the root with no hint, and a hint on the line
    // to the target, which gives no side to bend to.
    const std::pair<Vector3, Vector3> awkward[] = {{{50, 0, 0}, {0, 1, 0}}, {{}, {}}, {{5, 0, 0}, {2, 0, 0}}};
    for (const auto& [target, hint] : awkward) {
        const TwoBoneChain solved = SolveTwoBoneIk(limb, target, hint);
        EXPECT_NEAR(Vector3::Distance(solved.Root, solved.Middle), 3.0f, 1e-3f);
        EXPECT_NEAR(Vector3::Distance(solved.Middle, solved.End), 4.0f, 1e-3f);
    }
}

class HumanoidIkTest : public FigureTest {
protected:
    void SetUp() override {
        animator.Clip = Assets::Load<AnimationClip>("animation/clips/Locomotion#Idle");
        animator.Speed = 0.0f;
        // The figure faces a yaw of 90, which YawOf subtracts and the look targets add.
        animator.GetTransform().SetEulerAngles({0, 90, 0});
        animator.IkPass.Connect([this](IkGoals& asked) { asked = goals; });
    }

    float YawOf(HumanBone bone) const { return Math::DeltaAngle(90.0f, animator.Bone(bone)->EulerAngles().y); }

    IkGoals goals;
};

TEST_F(HumanoidIkTest, TheSkeletonTemplateAgreesWithTheTableOfBones) {
    animator.GetTransform().SetEulerAngles({});
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        EXPECT_TRUE(IsNear(PositionOf(bone), Humanoid::RestPosition(bone))) << Humanoid::NameOf(bone);
    }
}

TEST_F(HumanoidIkTest, BodyAndHeadTakeTheirSharesOfALookUpToItsClamp) {
    // With a clamp of 0.5 the look stops at 90 degrees: -110 becomes -90, of which the chest takes
    // a quarter, -22.5. The head's share of 2.5 still ends on the target, not beyond it.
    const struct {
        float TargetYaw, Clamp, Chest, Head;
    } cases[] = {{60, 0.5f, 15, 60}, {-110, 0.5f, -22.5f, -90}, {60, 1, 0, 0}, {180, 0, 0, 0}};
    for (const auto& row : cases) {
        goals.LookAt = {.Weight = 1.0f, .Body = 0.25f, .Head = 2.5f, .Clamp = row.Clamp};
        // At a distance of 500 the offsets between the bones hardly change the angle to the
        // target.
        goals.LookAtPosition = Quaternion::Euler(0, 90.0f + row.TargetYaw, 0) * Vector3{0, 1.5f, 500};
        RunFrames(60);
        EXPECT_NEAR(YawOf(HumanBone::Chest), row.Chest, 0.5f) << row.TargetYaw;
        EXPECT_NEAR(YawOf(HumanBone::Head), row.Head, 0.5f) << row.TargetYaw;
    }
}

TEST_F(HumanoidIkTest, AHandReachesItsGoalAfterTheLookWithItsElbowTowardsTheHint) {
    goals.LookAt = {.Weight = 1.0f, .Body = 1.0f};
    goals.LookAtPosition = {10, 4, -3};
    goals.LeftHand = {{0.3f, 1.4f, 0}, 1.0f, Quaternion::Euler(0, 90, 0), {0, 9, 0}, 1.0f};
    RunFrames(30);
    // The look turns the chest and so moves the shoulder; the hand would miss if the arm were
    // solved first.
    EXPECT_TRUE(IsNear(PositionOf(HumanBone::LeftHand), goals.LeftHand.Position, 1e-3f));
    EXPECT_GT(PositionOf(HumanBone::LeftForearm).y, PositionOf(HumanBone::LeftUpperArm).y);
    // Yaw 90 turns forward into world right, and it is the hand's down axis that must point there,
    // so the goal's rotation is not simply copied to the bone.
    EXPECT_TRUE(IsNear(-animator.Bone(HumanBone::LeftHand)->Up(), Vector3::Right, 1e-3f));
}

}  // namespace
