/*
 * Checks joints by the state that a run of steps settles into: a hinge stopped at its limits, two
 * welded bodies sharing momentum, and a spring drive balancing a weight. Each test sets up the
 * bodies and the joint, drives them, and compares angle, position or velocity with a value worked
 * out by hand.
 */
#include "engine/physics/joints/ConfigurableJoint.h"
#include "engine/physics/joints/Joints.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace Engine;

using JointTest = PhysicsTest;

TEST_F(JointTest, ATurretTurnsOnItsHingeUpToTheLimitAlsoAfterPooling) {
    Ground();
    SceneObject& tank = Spawn(R"({
        "position": [0, 0.5, 0], "components": {"RigidBody": {"Mass": 4000}, "BoxCollider": {"Size": [3, 1, 5]}},
        "children": {"Turret": {"position": [0, 0.8, 0], "components": {
            "RigidBody": {"Mass": 400}, "BoxCollider": {}, "HingeJoint": {"ConnectedBody": "", "Axis": [0, 1, 0]}}}}})");
    HingeJoint& hinge = *tank.FindInChildren<HingeJoint>();
    hinge.SetLimits(-100, 160);
    for (const auto& [speed, limit] : {std::pair{2.0f, 160.0f}, {-2.0f, -100.0f}}) {
        // At 2 rad/s, 200 steps of 0.02 s would turn it by 458 degrees, enough to reach either
        // limit from the other. The 1 about x tries to tip the turret, which the hinge must
        // resist.
        for (int step = 0; step < 200; ++step) {
            hinge.Find<RigidBody>()->SetAngularVelocity({1, speed, 0});
            RunSteps(1);
        }
        // A limit holds within the turn of one step.
        EXPECT_NEAR(hinge.Angle(), limit, 2.5f);
        EXPECT_THAT(hinge.GetTransform().LocalPosition(), IsNearPoint(Vector3(0, 0.8f, 0), 0.01f));
        EXPECT_THAT(hinge.GetTransform().Up(), IsNearPoint(Vector3::Up, 0.02f));
        // Pooling happens with the turret at 160 degrees. The second pass still expects -100, so
        // the angle must keep counting from the original pose and not from the one at
        // reactivation.
        tank.SetActive(false);
        tank.GetTransform().Move({50, 0, 0});
        tank.SetActive(true);
    }
}

TEST_F(JointTest, AWeldSharesMomentumUntilThePartnerIsDestroyed) {
    RigidBody& first = Ball("First", {});
    RigidBody& second = Ball("Second", {0.5f, 0, 0});
    first.GetObject().Add<FixedJoint>().SetConnectedBody(second);
    first.AddForce({4, 0, 0}, ForceMode::Impulse);
    RunSteps(10);
    // The impulse of 4 is shared by two balls of 1 kg: 4 / 2 = 2 m/s.
    EXPECT_THAT(second.Velocity(), IsNearPoint(Vector3(2, 0, 0), 1e-3f));

    Destroy(second.GetObject());
    RunSteps(10);
    EXPECT_THAT(first.Velocity(), IsNearPoint(Vector3(2, 0, 0), 1e-3f));
}

TEST_F(JointTest, ADriveHoldsAWeightWhereItsSpringBalancesIt) {
    auto& joint = *Spawn(R"({"components": {
        "RigidBody": {"Mass": 2}, "SphereCollider": {"Center": [0, 0, 1]},
        "ConfigurableJoint": {"Settings": {"XMotion": "Locked", "YMotion": "Locked", "ZMotion": "Locked",
            "AngularXDrive": {"PositionSpring": 200, "PositionDamper": 10}}}}})")
                       .Find<ConfigurableJoint>();
    joint.EditSettings().TargetRotation = Quaternion::Euler(-30, 0, 0);
    RunSteps(300);
    // Brings the angle into the signed range, so that 335 reads as -25.
    const float pitch = Math::DeltaAngle(0, joint.GetTransform().EulerAngles().x);
    // At rest the spring's torque, 200 per radian off the target, equals that of 2 kg on an arm of
    // 1 m, 2 * 9.81 * cos(pitch). That gives a sag of about 5 degrees, to near -25.
    EXPECT_NEAR(pitch, -30 + 2 * 9.81f * Math::Cos(pitch) / 200 * Math::RadiansToDegrees, 1.5f);
}
