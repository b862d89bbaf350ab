/*
 * Checks how bodies take up forces, written poses and velocities, how colliders attach to them,
 * and when they sleep, wake, shove and are drawn. The tests set up a small scene, run a number of
 * steps of 0.02 s and compare the outcome with a value worked out by hand. Balls start without
 * gravity, so their motion comes only from what a test gives them, while blocks turned into bodies
 * do fall. Tests that loop over cases set them well apart in one world, so that earlier cases
 * don't disturb later ones. Sleeper is a helper that shows when the component callbacks pause
 * along with a sleeping body.
 */
#include <cmath>

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/ShownWithTarget.h"
#include "engine/scene/runtime/Lifecycle.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace Engine;
using testing::HasSubstr;

using RigidBodyTest = PhysicsTest;

namespace {

/// Counts its steps and frames, and rests whenever its body sleeps.
class Sleeper final : public Component {
public:
    int Steps = 0;
    int Frames = 0;

protected:
    void OnPhysicsStep() override {
        ++Steps;
        // The object must carry a RigidBody, as the result is used unchecked. The step that finds
        // the body asleep has already been counted, which matters to the test that switches the
        // component off and on.
        if (const Ref<RigidBody> body = Find<RigidBody>(); body->IsSleeping()) {
            SystemOf<PhysicsSystem>().RestWhileAsleep(*this, *body);
        }
    }
    void OnFrame() override { ++Frames; }
};
REGISTER_CLASS(Sleeper);

}  // namespace

TEST_F(RigidBodyTest, QueuedForcesAddUpAndSurviveAWrittenVelocity) {
    // The gains are for a total of 100 on a mass of 5 in one step: 100 / 5 * 0.02 = 0.4 as a
    // force, 100 * 0.02 = 2 as an acceleration, 100 / 5 = 20 as an impulse and 100 as a velocity
    // change.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.4f},
                                                 {ForceMode::Acceleration, 2.0f},
                                                 {ForceMode::Impulse, 20.0f},
                                                 {ForceMode::VelocityChange, 100.0f}};
    for (const auto& [mode, gain] : cases) {
        RigidBody& ball = Ball("Ball", {gain * 10, 0, 0});
        ball.SetMass(5);
        ball.AddForce({0, 60, 0}, mode);
        ball.AddForce({0, 40, 0}, mode);
        // Writing the velocity replaces what the body has now but leaves the queue alone, and the
        // getter doesn't show queued forces early.
        ball.SetVelocity({0, 0, 1});
        EXPECT_EQ(ball.Velocity(), Vector3(0, 0, 1));
        // The second step proves that the queue is emptied once used, since otherwise the gain
        // would double.
        RunSteps(2);
        EXPECT_THAT(ball.Velocity(), IsNearPoint(Vector3(0, gain, 1), 1e-4f));
    }
}

TEST_F(RigidBodyTest, GravityAndDragFollowTheirFormulas) {
    RigidBody& ball = Ball("Ball", {});
    ball.SetUsesGravity(true);
    ball.SetDrag(0.35f);
    ball.SetVelocity({10, 0, 0});
    RunSteps(50);
    // Each step first adds gravity, then scales the whole velocity by 1 - drag * step, here 0.993.
    const float kept = 1.0f - 0.35f * 0.02f;
    // The sum of kept + kept^2 + ... + kept^50, times the 0.1962 that gravity adds per step, which
    // gives about 8.24 m/s. About 7.04 of the 10 m/s along x is left.
    const float fall = 9.81f * 0.02f * kept * (1.0f - std::pow(kept, 50.0f)) / (1.0f - kept);
    EXPECT_THAT(ball.Velocity(), IsNearPoint(Vector3(10 * std::pow(kept, 50.0f), -fall, 0), 1e-3f));

    // 1 - 500 * 0.02 would be -9 and throw the ball backwards, so the factor has to stop at 0.
    ball.SetDrag(500);
    RunSteps(1);
    EXPECT_EQ(ball.Velocity(), Vector3::Zero);
}

TEST_F(RigidBodyTest, TurningObeysInertiaTheSpeedLimitAndLocksOnItsOwnAxes) {
    RigidBody& ball = Ball("Ball", {});
    ball.SetAngularDrag(0);
    // A solid sphere has 2/5 * m * r^2, so 0.4 * 1 * 0.25 = 0.1 about each axis.
    EXPECT_THAT(ball.Inertia(), IsNearPoint(Vector3::One * 0.1f, 1e-5f));
    ball.SetInertia({1, 4, 1});
    // The torque is (0, 0, 1) x (8, 0, 0) = (0, 8, 0), and an inertia of 4 about y turns it into 2
    // rad/s.
    ball.AddForceAtPoint({8, 0, 0}, {0, 0, 1}, ForceMode::Impulse);
    RunSteps(1);
    EXPECT_THAT(ball.AngularVelocity(), IsNearPoint(Vector3(0, 2, 0), 1e-4f));

    ball.AddTorque({0, 100, 0}, ForceMode::VelocityChange);
    RunSteps(1);
    // 2 + 100 is cut to the limit of 7 rad/s.
    EXPECT_NEAR(ball.AngularVelocity().y, 7, 1e-4f);

    ball.SetAngularVelocity({});
    ball.GetTransform().SetEulerAngles({0, 90, 0});
    // The lock follows the body's own axes. After the quarter turn its z axis points along the
    // world's x, so the 1 about x is dropped and the 2 about z stays.
    ball.SetLockedRotation(RotationLock::Z);
    ball.AddTorque({1, 0, 2}, ForceMode::Impulse);
    RunSteps(1);
    EXPECT_THAT(ball.AngularVelocity(), IsNearPoint(Vector3(0, 0, 2), 1e-4f));
}

TEST_F(RigidBodyTest, AnExplosionFadesWithTheDistanceToTheNearestPoint) {
    RigidBody& near = Ball("Near", {3, 0, 0});
    RigidBody& far = Ball("Far", {-11, 0, 0});
    // The strength fades linearly from the centre to the radius. The near ball's surface is 2.5
    // away, so 8 * (1 - 2.5 / 10) = 6, whereas measuring to its centre would give 5.6. The far
    // ball's surface is 10.5 away, out of reach.
    near.AddExplosionForce(8, {}, 10, 0, ForceMode::Impulse);
    far.AddExplosionForce(8, {}, 10, 0, ForceMode::Impulse);
    RunSteps(1);
    EXPECT_THAT(near.Velocity(), IsNearPoint(Vector3(6, 0, 0), 1e-4f));
    EXPECT_EQ(far.Velocity(), Vector3::Zero);
}

TEST_F(RigidBodyTest, AWrittenPoseShowsAtOnceAndKeepsTheVelocity) {
    SceneObject& sector = Place("Sector", {});
    RigidBody& ball = Ball("Ball", {});
    ball.GetTransform().SetParent(sector.GetTransform());
    ball.SetVelocity({0, 0, 5});
    for (const float x : {100.0f, 200.0f}) {
        RunSteps(2);
        // Only the parent is moved, so the body must notice a change above it. The overlap query
        // sees it before another step runs.
        sector.GetTransform().SetPosition({x, 0, 0});
        EXPECT_EQ(Physics::OverlapSphere(PositionOf(ball), 0.1f).Count(), 1);
    }
    RunSteps(1);
    // Five steps at 5 m/s make 0.5 m along z, so neither jump cost the ball any of its motion.
    EXPECT_THAT(PositionOf(ball), IsNearPoint(Vector3(200, 0, 0.5f), 1e-4f));
}

TEST_F(RigidBodyTest, CollidersJoinTheNearestBodyAboveThemAsThingsChange) {
    RigidBody& first = Ball("First", {});
    RigidBody& second = Ball("Second", {10, 0, 0});
    auto& arm = Place("Arm", {0, 2, 0}, first.GetTransform()).Add<SphereCollider>();
    // Two equal spheres at heights 0 and 2 balance at 1. With radius 1 the arm has eight times the
    // volume, so the centre moves to 2 * 8 / 9.
    EXPECT_THAT(first.CenterOfMass(), IsNearPoint(Vector3(0, 1, 0), 1e-5f));
    arm.SetRadius(1);
    EXPECT_THAT(first.CenterOfMass(), IsNearPoint(Vector3(0, 16.0f / 9, 0), 1e-5f));
    arm.SetEnabled(false);
    EXPECT_EQ(first.CenterOfMass(), Vector3::Zero);

    arm.SetEnabled(true);
    // Keeping the local pose puts the arm 2 m above the second ball, at x = 10.
    arm.GetTransform().SetParent(second.GetTransform(), Keep::LocalPose);
    second.SetVelocity({0, 0, 50});
    RunSteps(5);
    // After 0.1 s at 50 m/s the ball is at z = 5. The ray comes from above and so meets the arm
    // before the ball.
    const auto hit = Physics::Raycast({{10, 9, 5}, Vector3::Down});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->GetObject().Name(), "Arm");
    EXPECT_EQ(hit->Collider->Body(), &second);
}

TEST_F(RigidBodyTest, CollidersBelowABodyFollowItsComingsAndGoings) {
    RigidBody& body = Ball("Body", {});
    auto& arm = Place("Arm", {0, 2, 0}, body.GetTransform()).Add<SphereCollider>();
    RunSteps(1);
    body.SetEnabled(false);
    RunSteps(1);
    EXPECT_FALSE(arm.Body()) << "a body taken off a live object leaves its colliders static";
    body.SetEnabled(true);
    RunSteps(1);
    EXPECT_EQ(arm.Body(), &body);

    // The second round shows that the arm finds its body again after repeated switching, not just
    // once.
    for (int round = 0; round < 2; ++round) {
        body.GetObject().SetActive(false);
        RunSteps(1);
        EXPECT_FALSE(Physics::Raycast({{0, 9, 0}, Vector3::Down})) << "round " << round;
        body.GetObject().SetActive(true);
        // Deactivation clears the velocity, so it is set anew in each round.
        body.SetVelocity({0, 0, 50});
        RunSteps(5);
        const auto hit = Physics::Raycast({{0, 9, 5}, Vector3::Down});
        ASSERT_TRUE(hit) << "round " << round;
        EXPECT_EQ(hit->GetObject().Name(), "Arm");
        EXPECT_EQ(hit->Collider->Body(), &body);
        body.GetTransform().SetPosition(Vector3::Zero);
        body.SetVelocity(Vector3::Zero);
    }
}

TEST_F(RigidBodyTest, AStaticColliderCanGainABodyAndLoseItAgain) {
    Ground();
    // The block begins as a static collider and hangs at 3 m until it gets a body.
    BoxCollider& prop = Block("Prop", {0, 3, 0});
    RunSteps(5);
    RigidBody& body = prop.GetObject().Add<RigidBody>();
    RunSteps(100);
    EXPECT_NEAR(PositionOf(prop).y, 0.5f, 0.01f);
    EXPECT_TRUE(body.IsSleeping());

    // Only the component is destroyed, so the object and its collider stay. The frame lets the
    // removal take effect before the block is lifted again, and body must not be used from here
    // on.
    Destroy(Ref<Component>(body));
    RunFrames(1);
    prop.GetTransform().SetPosition({0, 3, 0});
    RigidBody& ball = Ball("Ball", {0, 5, 0});
    ball.SetUsesGravity(true);
    RunSteps(100);
    EXPECT_FALSE(prop.Body());
    // The block's top is at 3.5 and the ball's radius is 0.5, so the ball rests at 4 only if the
    // block stays in the air.
    EXPECT_NEAR(PositionOf(ball).y, 4, 0.01f);
}

TEST_F(RigidBodyTest, AComponentRestsWhileItsBodySleepsAndIsCalledAgainOnceSomethingWakesIt) {
    Ground();
    BoxCollider& crate = Block("Crate", {0, 0.5f, 0});
    crate.GetObject().Add<RigidBody>();
    Sleeper& sleeper = crate.GetObject().Add<Sleeper>();
    const auto hooked = [] { return SystemOf<Lifecycle>().HookedCount(Hook::Frame); };
    // Taken while the crate is still awake, as the reference for the count that drops by one
    // later.
    const int hookedAwake = hooked();
    RunSteps(100);
    ASSERT_TRUE(crate.Body()->IsSleeping());
    const auto calls = [&] { return std::pair(sleeper.Steps, sleeper.Frames); };
    const auto resting = calls();
    RunSteps(20);
    EXPECT_EQ(calls(), resting);
    EXPECT_EQ(hooked(), hookedAwake - 1) << "a resting component is not worked through";

    // Struck, it is called again from the next step on.
    RigidBody& ball = Ball("Ball", {-3, 0.5f, 0});
    ball.SetVelocity({20, 0, 0});
    // There are 2 m between the surfaces, which take 5 steps at 20 m/s, so 10 steps leave time for
    // the blow and the calls after it.
    RunSteps(10);
    EXPECT_GT(sleeper.Steps, resting.first);
    EXPECT_GT(sleeper.Frames, resting.second);
    EXPECT_FALSE(crate.Body()->IsSleeping());

    // Switched off and on again while its body sleeps, it runs until it rests again.
    RunSteps(500);
    ASSERT_TRUE(crate.Body()->IsSleeping());
    sleeper.SetEnabled(false);
    sleeper.SetEnabled(true);
    const int steps = sleeper.Steps;
    RunSteps(5);
    // Enabling starts the calls again. The first step is counted, finds the body asleep and puts
    // the component back to rest, so the other four add nothing.
    EXPECT_EQ(sleeper.Steps, steps + 1);
}

TEST_F(RigidBodyTest, ASleepingStackFallsWhenItsSupportGoes) {
    BoxCollider& shelf = Block("Shelf", {0, -0.5f, 0});
    List<Ref<RigidBody>> crates;
    for (const float y : {0.5f, 1.5f, 2.5f}) {
        crates.push_back(Block("Crate", {0, y, 0}).GetObject().Add<RigidBody>());
    }
    RunSteps(100);
    EXPECT_TRUE(crates.back()->IsSleeping());
    EXPECT_THAT(PositionOf(*crates.back()), IsNearPoint(Vector3(0, 2.5f, 0), 0.02f));
    shelf.GetObject().SetActive(false);
    // The top crate is checked because waking has to spread from the lowest crate through the
    // whole stack. Half a second of free fall is about 1.2 m, from 2.5 down to roughly 1.3.
    RunSteps(25);
    EXPECT_LT(PositionOf(*crates.back()).y, 1.4f);
}

TEST_F(RigidBodyTest, ASleeperStaysAsleepWhileLeanedOnAndWakesWhenPushedOrMetFast) {
    struct Case {
        const char* what;
        float leanerMass;
        float leanerSpeed;  ///< towards the sleeper
        bool wakes;
    };
    const Case cases[] = {
        {"leaned on by a still body", 1.0f, 0.0f, false},
        {"met fast", 1.0f, 2.0f, true},
        {"pressed slowly by a heavy body", 1000.0f, 0.05f, true},
    };
    Ground();
    float x = 0.0f;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        x += 10.0f;
        RigidBody& sleeper = Block("Sleeper", {x, 0.5f, 0}).GetObject().Add<RigidBody>();
        // One metre between the centres of two unit blocks means they touch from the start,
        // without overlap.
        RigidBody& leaner = Block("Leaner", {x - 1.0f, 0.5f, 0}).GetObject().Add<RigidBody>();
        leaner.SetMass(each.leanerMass);
        RunSteps(100);
        ASSERT_TRUE(sleeper.IsSleeping());
        const Vector3 resting = PositionOf(sleeper);
        // The speed is given once, unlike the wake-up call, so the push is whatever the leaner's
        // mass and speed carry.
        leaner.SetVelocity({each.leanerSpeed, 0, 0});
        bool hasWoken = false;
        for (int step = 0; step < 25; ++step) {
            // Kept awake, as a fighter is by his controller.
            leaner.WakeUp();
            RunSteps(1);
            // Gathered over the steps, so a sleeper that wakes and settles again still counts as
            // woken.
            hasWoken = hasWoken || !sleeper.IsSleeping();
        }
        EXPECT_EQ(hasWoken, each.wakes);
        EXPECT_EQ(Vector3::Distance(PositionOf(sleeper), resting) > 0.01f, each.wakes);
        EXPECT_GT(PositionOf(sleeper).x - PositionOf(leaner).x, 0.98f) << "the two never sink into each other";
    }
}

TEST_F(RigidBodyTest, ASleeperThatAnAwakeBodyHoldsUpWakesOnceThatBodyDriftsAway) {
    struct Case {
        const char* what;
        Vector3 position;  ///< of the sleeper, beside a holder that stands from 0.05 m to 2.05 m, at x from -0.5 to 0.5
        Vector3 size;
        float tilt;  ///< degrees about z
    };
    const Case cases[] = {
        {"lying on it", {0, 2.55f, 0}, {1, 1, 1}, 0.0f},
        {"propped against it", {-0.855f, 0.993f, 0}, {0.2f, 2, 1}, -15.0f},
    };
    Ground();
    float z = 0.0f;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        z += 10.0f;
        RigidBody& holder = Block("Holder", {0, 1.05f, z}, {1, 2, 1}).GetObject().Add<RigidBody>();
        holder.SetMass(10000);
        // Without gravity the holder stays 5 cm above the ground, so nothing but the sleeper
        // touches it and its great mass keeps it in place.
        holder.SetUsesGravity(false);
        BoxCollider& box = Block("Sleeper", each.position + Vector3(0, 0, z), each.size);
        box.GetTransform().SetEulerAngles({0, 0, each.tilt});
        RigidBody& sleeper = box.GetObject().Add<RigidBody>();
        RunSteps(150);
        ASSERT_TRUE(sleeper.IsSleeping());
        const Vector3 resting = PositionOf(sleeper);
        bool hasWoken = false;
        // Slower than what wakes a sleeper that it meets.
        for (int step = 0; step < 100; ++step) {
            holder.WakeUp();
            // Set again before every step, so friction with the sleeper can't stop the holder. It
            // drifts 0.1 m in the 100 steps.
            holder.SetVelocity({0.05f, 0, 0});
            RunSteps(1);
            hasWoken = hasWoken || !sleeper.IsSleeping();
        }
        EXPECT_TRUE(hasWoken);
        EXPECT_GT(Vector3::Distance(PositionOf(sleeper), resting), 0.01f);
    }
}

TEST_F(RigidBodyTest, AWalkerShovesNeitherAnotherWalkerNorABodyTwiceHisWeightButAMovingOneCarriesHim) {
    struct Case {
        const char* what;
        float otherMass;
        bool otherWalks;
        float walkerSpeed;  ///< set again before every step, towards the other, as his steps set it
        float otherSpeed;   ///< the same for the other, towards the walker
        bool walkerMoves;   ///< more than a metre in the end
        bool otherMoves;
    };
    const Case cases[] = {
        {"walking into a parked van", 1500.0f, false, 3.0f, 0.0f, false, false},
        {"walking into one who stands", 70.0f, true, 3.0f, 0.0f, false, false},
        {"two walking into each other", 70.0f, true, 3.0f, 3.0f, false, false},
        {"walking into a crate no heavier than twice his weight", 140.0f, false, 3.0f, 0.0f, true, true},
        {"met by a van that moves", 1500.0f, false, 0.0f, 3.0f, true, true},
    };
    float z = 0.0f;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        z += 10.0f;
        RigidBody& walker = Ball("Walker", {0, 0, z});
        walker.SetMass(70.0f);
        walker.SetWalks(true);
        // The two balls start with a gap of 0.5 m. A walker that is stopped therefore ends less
        // than a metre from its start, while a free one would cover 6 m in the 100 steps.
        RigidBody& other = Ball("Other", {1.5f, 0, z});
        other.SetMass(each.otherMass);
        other.SetWalks(each.otherWalks);
        for (int step = 0; step < 100; ++step) {
            // A walker with no speed of his own isn't written to, so what the van gives him isn't
            // wiped out before the next step.
            if (each.walkerSpeed > 0.0f) {
                walker.SetVelocity({each.walkerSpeed, 0, 0});
            }
            // One who stands is held at zero before every step, as his own steps would do. The
            // parked van and the crate are left alone, so they move only if they are shoved.
            if (each.otherSpeed > 0.0f || each.otherWalks) {
                other.SetVelocity({-each.otherSpeed, 0, 0});
            }
            RunSteps(1);
        }
        EXPECT_EQ(std::abs(PositionOf(walker).x) > 1.0f, each.walkerMoves) << PositionOf(walker).x;
        EXPECT_EQ(std::abs(PositionOf(other).x - 1.5f) > 1.0f, each.otherMoves) << PositionOf(other).x;
        EXPECT_GT(PositionOf(other).x - PositionOf(walker).x, 0.98f) << "the two never sink into each other";
    }
}

TEST_F(RigidBodyTest, AKinematicPassengerFollowsWithoutPushing) {
    RigidBody& car = Ball("Car", {});
    // The passenger overlaps the car on purpose: if the two collided, the car would be pushed off
    // its course and miss z = 10.
    RigidBody& passenger = Ball("Passenger", {0, 0.3f, 0});
    passenger.SetKinematic(true);
    passenger.GetTransform().SetParent(car.GetTransform());
    car.SetVelocity({0, 0, 10});
    RunSteps(50);
    EXPECT_THAT(PositionOf(passenger), IsNearPoint(Vector3(0, 0.3f, 10), 1e-3f));
    // The passenger's top is at 0.8 and the car's at 0.5, so the ray meets the passenger first if
    // its collider came along.
    EXPECT_EQ(Physics::Raycast({{0, 5, 10}, Vector3::Down})->GetObject().Name(), "Passenger");
}

TEST_F(RigidBodyTest, DeactivationStopsABodyButAVelocitySetWhileInactiveIsKept) {
    RigidBody& ball = Ball("Ball", {});
    ball.SetVelocity({9, 0, 0});
    ball.AddForce({9, 0, 0}, ForceMode::Impulse);
    // Drops both the velocity and the impulse still in the queue.
    ball.GetObject().SetActive(false);
    EXPECT_EQ(ball.Velocity(), Vector3::Zero);
    // A force on an inactive body is lost, whereas the velocity written next is kept for its
    // return.
    ball.AddForce({9, 0, 0}, ForceMode::Impulse);
    ball.SetVelocity({0, 0, 2});
    RunSteps(3);
    ball.GetObject().SetActive(true);
    RunSteps(1);
    // One step at 2 m/s gives 0.04 m. The three steps spent inactive add nothing, and a leftover
    // impulse would show along x.
    EXPECT_THAT(PositionOf(ball), IsNearPoint(Vector3(0, 0, 0.04f), 1e-5f));
}

TEST_F(RigidBodyTest, BadNumbersAreRefusedAndLeaveTheWorldIntact) {
    RigidBody& ball = Ball("Ball", {});
    const float notANumber = std::nanf("");
    ball.AddForce({notANumber, 0, 0});
    ball.AddTorque({0, Math::Infinity, 0});
    ball.AddExplosionForce(1, {notANumber, 0, 0}, 5);
    ball.SetVelocity({notANumber, 0, 0});
    ball.SetMass(0);
    ball.Find<SphereCollider>()->SetRadius(-1);
    // One error for each of the six calls above, naming the object at fault.
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(6), testing::Each(HasSubstr("Ball"))));
    ball.AddForce({1, 0, 0}, ForceMode::Impulse);
    RunSteps(1);
    // Exactly 1 m/s shows that the mass is still 1 and that no refused value got into the queue or
    // the velocity.
    EXPECT_EQ(ball.Velocity(), Vector3(1, 0, 0));

    // Bad values in loaded data throw, unlike those given to the setters: no mass, a box without
    // height, and four points in one plane that enclose no volume.
    for (const char* components : {R"("RigidBody": {"Mass": 0})", R"("BoxCollider": {"Size": [1, 0, 1]})",
                                   R"("ConvexCollider": {"Points": [[0, 0, 0], [1, 0, 0], [0, 0, 1], [1, 0, 1]]})"}) {
        EXPECT_THROW(Spawn(fmt::format(R"({{"components": {{ {} }} }})", components)), Error) << components;
    }
}

TEST_F(RigidBodyTest, DrawingIsSmoothBetweenStepsUnlessCodeWritesThePose) {
    RigidBody& ball = Ball("Ball", {});
    Transform& camera = Place("Camera", {}).GetTransform();
    // The camera is shown shifted by the same amount as the ball's drawn pose differs from its
    // real one, so the ball doesn't jitter in view.
    camera.GetObject().Add<ShownWithTarget>().Target = ball.GetTransform();
    ball.SetVelocity({6, 0, 0});
    RunSteps(2);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = ball.GetTransform().DrawPose().Position.x;
        RunFrames(1);
        // At 6 m/s a frame of 1/60 s makes 0.1 m. A step is longer than that and moves the body
        // 0.12 m, so drawing the bare step poses would give uneven frames.
        EXPECT_NEAR(ball.GetTransform().DrawPose().Position.x - before, 0.1f, 1e-3f);
        EXPECT_NEAR(camera.DrawPose().Position.x, ball.GetTransform().DrawPose().Position.x - PositionOf(ball).x,
                    1e-5f);
    }
    ball.GetTransform().SetPosition({50, 0, 0});
    // The frame is far shorter than a step, so a pose blended from the old place would still show
    // the ball near there instead of at 50.
    world.RunFrame(1e-4);
    EXPECT_NEAR(ball.GetTransform().DrawPose().Position.x, 50, 0.01f);
}
