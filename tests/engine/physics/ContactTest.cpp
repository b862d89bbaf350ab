/*
 * Plays small scenes of blocks and balls through fixed physics steps, and checks what contacts do
 * to velocities and positions and which contact and trigger events reach a listener. A test builds
 * its scene with the fixture's helpers, hangs a TouchLog on the object of interest, sets
 * velocities, runs steps and then reads the log or the body. The expected numbers rest on a step
 * of 0.02 s: 500 steps at 7.5 m/s make the 75 m that the runner covers.
 */
#include "engine/physics/FrictionMaterial.h"
#include "engine/scene/Assets.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

using ContactTest = PhysicsTest;

TEST_F(ContactTest, BothSidesLearnTheSpeedFromBeforeTheSolver) {
    TouchLog& wall = Watch(Block("Wall", {0, 0, 3}, {9, 9, 1}));
    RigidBody& body = Place("Body", {}).Add<RigidBody>();
    TouchLog& bumper = Watch(Place("Bumper", {}, body.GetTransform()).Add<SphereCollider>());
    TouchLog& whole = Watch(body);
    body.SetUsesGravity(false);
    body.SetMass(70);
    body.SetVelocity({0, 0, 12});
    // The bumper's ball has 2 m to go, from its front at z = 0.5 to the wall's face at 2.5, and
    // covers 0.24 m a step, so 20 steps are ample.
    RunSteps(20);

    ASSERT_THAT(whole.Lines, ElementsAre("begin Wall"));
    ASSERT_THAT(bumper.Lines, ElementsAre("begin Wall"));
    // Relative velocity is the other side's less one's own: 0 - 12 here, and 12 - 0 in the wall's
    // log. A value read after the impact would be near zero.
    EXPECT_EQ(whole.Begun[0].RelativeVelocity, Vector3(0, 0, -12));
    EXPECT_THAT(whole.Begun[0].Normal(), IsNearPoint(Vector3::Back, 1e-4f));
    EXPECT_THAT(whole.Begun[0].Point(), IsNearPoint(Vector3(0, 0, 2.5f), 0.25f));
    // To stop 70 kg at 12 m/s takes 70 * 12 = 840, directed against the motion.
    EXPECT_THAT(whole.Begun[0].Impulse, IsNearPoint(Vector3(0, 0, -840), 1.0f));
    // The line names the object of the collider that touched, the child Bumper, while OtherObject
    // gives the one that carries the body.
    ASSERT_THAT(wall.Lines, ElementsAre("begin Bumper"));
    EXPECT_EQ(wall.Begun[0].RelativeVelocity, Vector3(0, 0, 12));
    EXPECT_THAT(wall.Begun[0].Normal(), IsNearPoint(Vector3::Forward, 1e-4f));
    EXPECT_EQ(wall.Begun[0].OtherObject()->Name(), "Body");

    body.SetVelocity({0, 0, -5});
    RunSteps(3);
    EXPECT_THAT(whole.Lines, ElementsAre("begin Wall", "end Wall"));
}

// Also at a speed that takes it further in a step than the broad phase looks ahead of a moving body.
TEST_F(ContactTest, AThinWallStopsAProjectileAtItsFullSpeed) {
    // The wall is 2 cm thick, while the rockets cover 1 m or 4 m in a step, so a test of end
    // positions alone could miss it.
    Block("Wall", {0, 0, 10}, {900, 9, 0.02f});
    for (const float speed : {50.0f, 200.0f}) {
        for (int shot = 0; shot < 10; ++shot) {
            // Each shot gets its own lane along x, clear of the rockets already stopped. The start
            // shifts by 0.1 m a shot, so that the wall falls at different parts of a step.
            RigidBody& rocket = Ball("Rocket", {speed + static_cast<float>(shot), 0, 0.1f * static_cast<float>(shot)});
            rocket.Find<SphereCollider>()->SetRadius(0.05f);
            TouchLog& log = Watch(rocket);
            rocket.SetVelocity({0, 0, speed});
            RunSteps(15);
            // The wall's near face is at 10 - 0.01 = 9.99, and the ball's radius of 0.05 leaves
            // its centre at 9.94.
            EXPECT_NEAR(PositionOf(rocket).z, 9.94f, 0.01f) << "at " << speed;
            ASSERT_EQ(log.Begun.Count(), 1) << "at " << speed;
            EXPECT_EQ(log.Begun[0].RelativeVelocity.z, -speed);
        }
    }
}

TEST_F(ContactTest, AnObjectDeactivatedByItsFirstContactGetsNoSecond) {
    // The blocks leave a gap of 0.2 m around x = 0, and a ball of radius 0.5 flying down the
    // middle meets both edges at once. The second contact is thus already due when the first one's
    // callback switches the rocket off.
    Block("Left", {-0.6f, 0, 2});
    Block("Right", {0.6f, 0, 2});
    RigidBody& rocket = Ball("Rocket", {});
    TouchLog& log = Watch(rocket);
    log.WhenTouched = [&] { rocket.GetObject().SetActive(false); };
    rocket.SetVelocity({0, 0, 10});
    RunSteps(15);
    // One line in all also means that the deactivation itself writes no "end".
    EXPECT_EQ(log.Lines.Count(), 1);
}

// Either side turned trigger and back while they stand apart, the wall stops a ball as before.
TEST_F(ContactTest, AColliderTurnedTriggerAndBackStillStops) {
    BoxCollider& wall = Block("Wall", {0, 0, 10}, {900, 9, 0.02f});
    const std::pair<bool, float> cases[] = {{true, 5.0f}, {true, 200.0f}, {false, 5.0f}};
    for (const auto& [isWallTurned, speed] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", isWallTurned ? "the wall" : "the ball", speed));
        // The ball starts behind the wall and flies towards -z. The extra 400 in x keeps the third
        // ball out of the lane of the first, which also has speed 5, and 405 is still within the
        // wall's half width of 450.
        RigidBody& ball = Ball("Ball", {speed + (isWallTurned ? 0.0f : 400.0f), 0, 10.5f + speed});
        Collider& turned = isWallTurned ? static_cast<Collider&>(wall) : *ball.Find<Collider>();
        // Steps run before and after the turn to trigger, so that the simulation has taken up each
        // state before the next change.
        RunSteps(2);
        turned.SetTrigger(true);
        RunSteps(2);
        turned.SetTrigger(false);
        ball.SetVelocity({0, 0, -speed});
        RunSteps(90);
        // The wall's far face at 10.01 plus the radius of 0.5.
        EXPECT_NEAR(PositionOf(ball).z, 10.51f, 0.02f);
    }
}

TEST_F(ContactTest, FrictionCombinesAsTheMaterialsSay) {
    Ground();
    const std::pair<const char*, float> cases[] = {{"Standard", 0.6f}, {"ZeroFriction", 0.0f}, {"HighFriction", 1.0f}};
    for (const auto& [name, friction] : cases) {
        // The friction also sets the lane: z = 12, 0 and 20 keep the three sledges apart.
        BoxCollider& sledge = Block("Sledge", {0, 0.1f, friction * 20}, {1, 0.2f, 1});
        sledge.SetMaterial(Assets::Load<FrictionMaterial>(fmt::format("physics/Materials#{}", name)));
        RigidBody& body = sledge.GetObject().Add<RigidBody>();
        // Lets the sledge settle on the ground before it is pushed.
        RunSteps(5);
        body.SetVelocity({8, 0, 0});
        RunSteps(25);
        // Friction slows a sliding body by friction * g whatever its mass, here for 25 steps or
        // 0.5 s. At 0.6 that leaves 8 - 0.6 * 9.81 * 0.5 = 5.06 m/s.
        EXPECT_NEAR(body.Velocity().x, 8 - friction * 9.81f * 0.5f, 0.15f) << name;
    }
}

TEST_F(ContactTest, LayersAndIgnoredPairsPassThrough) {
    BoxCollider& wall = Block("Wall", {0, 0, 2}, {20, 9, 1});
    RigidBody& ghost = Ball("Ghost", {-3, 0, 0});
    RigidBody& guest = Ball("Guest", {3, 0, 0});
    ghost.GetObject().SetLayer(Layers::Index("MiniMap"));
    // The ghost passes by its layer, the guest by this one ignored pair, while both stay solid
    // colliders.
    wall.IgnoreCollisionWith(*guest.Find<Collider>());
    ghost.SetVelocity({0, 0, 50});
    guest.SetVelocity({0, 0, 5});
    RunSteps(50);
    // In one second both have gone well past the wall, whose far face is at z = 2.5. Exact
    // equality holds only if no contact slowed them at all.
    EXPECT_EQ(ghost.Velocity().z, 50);
    EXPECT_EQ(guest.Velocity().z, 5);
}

TEST_F(ContactTest, ARunnerCrossesTheSeamsOfTheGroundWithoutAHop) {
    for (int slab = 0; slab < 30; ++slab) {
        // Slabs of 3.1 m laid end to end, with their tops at 0, reach from z = -1.55 to 91.45, so
        // the 75 m run crosses 24 seams.
        Block("Slab", {300, -0.5f, 3.1f * static_cast<float>(slab)}, {100, 1, 3.1f});
    }
    RigidBody& runner = *Spawn(R"({"position": [300, 0, 0], "components": {
        "RigidBody": {"Mass": 70, "LockedRotation": "XZ"},
        "CapsuleCollider": {"Center": [0, 1, 0], "Radius": 0.35, "Material": "physics/Materials#ZeroFriction"}}})")
                             .Find<RigidBody>();
    for (int step = 0; step < 500; ++step) {
        // Only z is set anew. The vertical speed is kept, so that a kick from a seam would show as
        // a hop.
        runner.SetVelocity(runner.Velocity().WithZ(7.5f));
        RunSteps(1);
        ASSERT_NEAR(PositionOf(runner).y, 0, 0.015f);
    }
    EXPECT_NEAR(PositionOf(runner).z, 75, 0.05f);
    EXPECT_THAT(runner.GetTransform().Up(), IsNearPoint(Vector3::Up, 1e-4f));
}

using TriggerTest = PhysicsTest;

// The ball's near side is at x = 0.4 and the zone's face at 0.5, an overlap of 0.1. The step that
// brings "enter" brings the first "stay" as well, and stays go on once a step while the ball
// sleeps.
TEST_F(TriggerTest, EntersStaysAsleepAndExits) {
    BoxCollider& zone = Block("Zone", {});
    zone.SetTrigger(true);
    TouchLog& zoneLog = Watch(zone);
    RigidBody& ball = Ball("Ball", {0.9f, 0, 0});
    TouchLog& ballLog = Watch(ball);
    RunSteps(1);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("enter Ball", "stay Ball"));
    EXPECT_THAT(ballLog.Take(), ElementsAre("enter Zone", "stay Zone"));

    RunSteps(50);
    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_THAT(zoneLog.Take(), testing::AllOf(testing::SizeIs(50), testing::Each("stay Ball")));

    // Its bounds still overlap the zone's corner.
    ball.GetTransform().SetPosition({0.9f, 0.9f, 0});
    // From the corner (0.5, 0.5) to the ball's centre is 0.4 * sqrt(2) = 0.57, more than the
    // radius, so the shapes are apart. The move must also be noticed on a sleeping body.
    RunSteps(2);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("exit Ball"));
}

TEST_F(TriggerTest, AStayReachesAListenerWhoComesWhileTheOverlapLasts) {
    // Neither side listens at first; then one does on the trigger's object, and one on the body above a sensor.
    BoxCollider& zone = Block("Zone", {});
    zone.SetTrigger(true);
    Ball("Ball", {0.9f, 0, 0});
    RigidBody& walker = Ball("Walker", {0, 0, 5});
    auto& sensor = Place("Sensor", {2, 0, 0}, walker.GetTransform()).Add<SphereCollider>();
    sensor.SetTrigger(true);
    Block("Post", {2, 0, 5});
    RunSteps(5);

    // The overlap began before this log existed, so it gets stays without an "enter".
    TouchLog& zoneLog = Watch(zone);
    RunSteps(2);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("stay Ball", "stay Ball"));

    TouchLog& walkerLog = Watch(walker);
    RunSteps(1);
    // The sensor sits on a child, yet its event reaches a listener on the object of the body above
    // it.
    EXPECT_THAT(walkerLog.Take(), ElementsAre("stay Post"));
    EXPECT_THAT(zoneLog.Take(), ElementsAre("stay Ball"));
}

// Fist and victim are 0.6 m apart and overlap, while fighter and victim, at 1.2 m, do not. Both
// partners are triggers. The second blow must enter afresh, though the disabling before it gave no
// "exit".
TEST_F(TriggerTest, EnablingOneOnTopOfAnotherEntersAndDisablingIsSilent) {
    RigidBody& fighter = Ball("Fighter", {});
    auto& fist = Place("Fist", {0, 0, 0.6f}, fighter.GetTransform()).Add<SphereCollider>();
    fist.SetTrigger(true);
    fist.SetEnabled(false);
    TouchLog& log = Watch(fist);
    RigidBody& victim = Ball("Victim", {0, 0, 1.2f});
    victim.Find<Collider>()->SetTrigger(true);
    RunSteps(50);

    for (int blow = 0; blow < 2; ++blow) {
        fist.SetEnabled(true);
        RunSteps(1);
        EXPECT_THAT(log.Take(), ElementsAre("enter Victim", "stay Victim"));
        fist.SetEnabled(false);
        RunSteps(2);
        EXPECT_THAT(log.Take(), IsEmpty());
    }
}

TEST_F(TriggerTest, RidesABoneAndFeelsSceneryOnlyWithABody) {
    Block("Wall", {0, 0, 3});
    BoxCollider& fixedZone = Block("FixedZone", {0, 0, 3});
    fixedZone.SetTrigger(true);
    TouchLog& fixedLog = Watch(fixedZone);
    RigidBody& walker = Ball("Walker", {});
    Transform& bone = Place("Bone", {}, walker.GetTransform()).GetTransform();
    auto& sensor = Place("Sensor", {3, 0, 0}, bone).Add<SphereCollider>();
    sensor.SetTrigger(true);
    TouchLog& log = Watch(sensor);
    RunSteps(50);
    // FixedZone and Wall fill the same space, but neither has a body, so the pair is not reported.
    EXPECT_THAT(fixedLog.Take(), IsEmpty());

    // The turn swings the sensor from (3, 0, 0) to (0, 0, 3), into wall and zone, while the walker
    // itself stays where it is.
    bone.SetLocalEulerAngles({0, -90, 0});
    RunSteps(1);
    EXPECT_THAT(log.Take(), testing::IsSupersetOf({"enter Wall", "enter FixedZone"}));
}

TEST_F(TriggerTest, ASensorMeetsWhatTookOnALayerItMeetsWhileFarAway) {
    // Only water sets the sensor off. Both targets turn to water far from it and then wait, still, for it to come.
    const int water = Layers::Index("Water");
    RigidBody& swimmer = Ball("Swimmer", {0, 0, 10});
    auto& sensor = Place("Sensor", {}, swimmer.GetTransform()).Add<SphereCollider>();
    sensor.SetTrigger(true);
    sensor.GetObject().SetLayer(Layers::Index("WaterSensor"));
    TouchLog& log = Watch(sensor);
    BoxCollider& pool = Block("Pool", {0, 0, -10});
    RigidBody& buoy = Ball("Buoy", {10, 0, 0});
    // The steps let the targets be simulated on their old layer first, so that the change has to
    // reach colliders already in the world.
    RunSteps(2);
    pool.GetObject().SetLayer(water);
    buoy.GetObject().SetLayer(water);
    RunSteps(50);
    ASSERT_TRUE(buoy.IsSleeping());

    swimmer.GetTransform().SetPosition({10, 0, 0.5f});
    RunSteps(1);
    EXPECT_THAT(log.Take(), ElementsAre("enter Buoy", "stay Buoy"));
    swimmer.GetTransform().SetPosition({0, 0, -10.5f});
    RunSteps(1);
    // The exit from the old partner comes before the enter of the new one. The pool is scenery
    // without a body, the buoy a sleeping body, so both kinds of resting target are covered.
    EXPECT_THAT(log.Take(), ElementsAre("exit Buoy", "enter Pool", "stay Pool"));
}
