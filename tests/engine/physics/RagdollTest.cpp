/*
 * Drops, yanks and animates the ragdoll template and checks that its joints hold, its limbs bend
 * within limits and it comes to rest. The ragdolls are created inactive, so that pose, velocity or
 * driver can be set before activation hands the bones to the physics. Tear compares the joints
 * with the untouched template, which serves as the measure of a whole body. The last test builds
 * its own worlds and compares two runs pose by pose.
 */
#include "engine/physics/Ragdoll.h"

#include "engine/physics/joints/Joints.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace Engine;

namespace {

SceneObject& InactiveRagdoll(Vector3 position, Quaternion rotation = {}) {
    SceneObject& ragdoll = InstantiateInactive(Template::Load("templates/characters/Ragdoll"));
    ragdoll.GetTransform().SetPositionAndRotation(position, rotation);
    return ragdoll;
}

// The result is dereferenced unchecked, so the name has to exist below the ragdoll.
Transform& Bone(const SceneObject& ragdoll, const char* name) {
    return *ragdoll.GetTransform().FindDescendant(name);
}

/// How far the worst joint has come apart, in metres.
float Tear(const SceneObject& ragdoll) {
    const SceneObject& whole = Template::Load("templates/characters/Ragdoll");
    float tear = 0.0f;
    for (const Ref<RagdollJoint>& joint : ragdoll.FindAllInChildren<RagdollJoint>()) {
        // A joint that holds keeps its bone at a fixed offset from its parent, so a change in
        // local position against the template is the gap. The template's bone is looked up by
        // name, so names must match.
        const Vector3 rest = Bone(whole, joint->GetObject().Name().c_str()).LocalPosition();
        tear = std::max(tear, Vector3::Distance(joint->GetTransform().LocalPosition(), rest));
    }
    return tear;
}

}  // namespace

using RagdollTest = PhysicsTest;

TEST_F(RagdollTest, FallsComesToRestAndBendsOnlyAsABodyDoes) {
    Ground();
    for (int fall = 0; fall < 12; ++fall) {
        SCOPED_TRACE(fall);
        SceneObject& ragdoll = InactiveRagdoll({200, 0.5f, 300}, Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0));
        // Limits must count from the bind pose, not from this one.
        Bone(ragdoll, "shin.L").SetLocalEulerAngles({100, 0, 0});
        Bone(ragdoll, "neck").SetLocalEulerAngles({20, 0, 0});
        // The bones are still inactive here, so the search must include them. A velocity set while
        // inactive is kept and takes effect on activation.
        for (const Ref<RigidBody>& bone : ragdoll.FindAllInChildren<RigidBody>(Inactive::Include)) {
            bone->SetVelocity({3, 0, 1});
        }
        ragdoll.SetActive(true);
        RunSteps(200);
        EXPECT_LT(ragdoll.Find<Ragdoll>()->Speed(), 0.1f);
        EXPECT_LT(Bone(ragdoll, "head").Position().y, 0.8f);
        EXPECT_GT(Bone(ragdoll, "hips").Position().x, 200.5f);
        // The knee angle is how far the shin's own up axis is turned about x against its parent.
        // It starts at 100 here.
        const float knee =
            Vector3::SignedAngle(Vector3::Up, Bone(ragdoll, "shin.L").LocalRotation() * Vector3::Up, Vector3::Right);
        EXPECT_THAT(knee, testing::AllOf(testing::Gt(-3), testing::Lt(138)));
        Destroy(ragdoll);
        RunFrames(1);
    }
}

TEST_F(RagdollTest, YankedAtAThinWallItStaysWholeAndOnThisSide) {
    Ground();
    Block("Wall", {0, 50, 6}, {800, 100, 0.1f});
    for (const char* name : {"hips", "head", "forearm.R", "shin.L"}) {
        for (const ForceMode mode : {ForceMode::VelocityChange, ForceMode::Impulse}) {
            SCOPED_TRACE(name);
            SceneObject& ragdoll = InactiveRagdoll({});
            ragdoll.SetActive(true);
            // An impulse is divided by the mass of the bone it strikes, while a velocity change is
            // not, so the two need different scales. At 90 m/s a bone covers 1.8 m in a step of
            // 0.02 s, many times the wall's 0.1 m.
            const float strength = mode == ForceMode::Impulse ? 5000.0f : 90.0f;
            Bone(ragdoll, name).Find<RigidBody>()->AddForce(Vector3{0, 0.2f, 1}.Normalized() * strength, mode);
            for (int step = 0; step < 300; ++step) {
                RunSteps(1);
                // Checked after every step, because a joint that is torn for a moment could have
                // closed again by the end.
                ASSERT_LT(Tear(ragdoll), 0.06f);
            }
            for (const Ref<RigidBody>& bone : ragdoll.FindAllInChildren<RigidBody>()) {
                EXPECT_GT(bone->WorldCenterOfMass().y, 0);
                EXPECT_LT(bone->WorldCenterOfMass().z, 6);
            }
            EXPECT_LT(ragdoll.Find<Ragdoll>()->Speed(), 0.1f);
            ragdoll.SetActive(false);
        }
    }
}

TEST_F(RagdollTest, AnEnabledDriverHoldsTheBonesAndABlowThatStopsItMovesThem) {
    SceneObject& ragdoll = InactiveRagdoll({});
    // The driver can be any component, and only whether it is enabled matters here, so a TouchLog
    // stands in for an animator.
    Component& animator = ragdoll.Add<TouchLog>();
    ragdoll.Find<Ragdoll>()->Driver = animator;
    ragdoll.SetActive(true);
    Transform& hips = Bone(ragdoll, "hips");
    hips.SetPosition({5, 1, 0});
    RunSteps(20);
    EXPECT_THAT(hips.Position(), IsNearPoint(Vector3(5, 1, 0), 1e-5f));
    EXPECT_EQ(Physics::Raycast({{5, 9, 0}, Vector3::Down})->GetObject().Name(), "head");

    animator.SetEnabled(false);
    // The blow comes before any step has run without the driver, so the bones must already accept
    // forces. Two metres in 10 steps, or 0.2 s, is a mean of 10 m/s.
    hips.Find<RigidBody>()->AddForce({0, 0, 700}, ForceMode::Impulse);
    RunSteps(10);
    EXPECT_NEAR(hips.Position().z, 2, 0.5f);
}

// A plain TEST, since each run builds and drops a World of its own. The poses are compared exactly
// and in the order the bodies are found, so neither may depend on addresses. The random turns must
// also repeat from one World to the next.
TEST(PhysicsRuns, GiveTheSameStateEveryTime) {
    const auto run = [](int litter) {
        // Moves the addresses of everything that follows.
        const std::vector<std::string> heap(litter, std::string(100, 'x'));
        World world;
        SceneObject::Create("Ground").Add<BoxCollider>().SetSize({50, 1, 50});
        for (int pile = 0; pile < 6; ++pile) {
            InactiveRagdoll({0, 1 + 0.7f * static_cast<float>(pile), 0},
                            Quaternion::Euler(80, Random::Range(0.0f, 360.0f), 0))
                .SetActive(true);
        }
        world.RunFor(2);
        List<Pose> poses;
        for (const Ref<RigidBody>& bone : FindAllInScene<RigidBody>()) {
            poses.push_back(bone->GetTransform().WorldPose());
        }
        return poses;
    };
    EXPECT_TRUE(run(0) == run(1000));
}
