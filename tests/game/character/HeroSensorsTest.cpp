/*
 * Checks what the hero's sensors report about obstacles ahead, ground and water below, and walls
 * to climb. Boxes are placed by the height of their top face, and the readings are compared with
 * the distances this leaves. The surface sensor needs a physics step before it is read, whereas
 * the obstacle search and the wall check answer at the call.
 */
#include "engine/physics/RigidBody.h"
#include "game/character/sensors/ClimbingSensors.h"
#include "game/character/sensors/ObstacleHelper.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "tests/support/GameTest.h"

using namespace Engine;

namespace Game::Character::HeroSensorsTests {

class HeroSensorsTest : public GameTest {
protected:
    /// A box whose top face has its centre at `top`.
    static SceneObject& Block(Vector3 top, Vector3 size, std::string_view layer = "Building") {
        // The collider's centre is lowered by half the height, so the object's position is the
        // middle of its top: a box 10 high gets its centre at -5. Water becomes a trigger, which
        // bodies can enter.
        SceneObject& block = Spawn(fmt::format(
            R"({{"layer": "{}", "components": {{"BoxCollider":
                {{"Center": [0, {}, 0], "Size": [{}, {}, {}], "IsTrigger": {}}}}}}})",
            layer, -size.y / 2, size.x, size.y, size.z, layer == "Water"));
        block.GetTransform().SetPosition(top);
        return block;
    }

    static ObstacleType TypeAhead() {
        return ObstacleHelper::FindObstacle({}, Vector3::Forward, 3, 3, LayerMask::Of({"Building"})).Type;
    }

    static SurfaceSensor& MakeSurfaceSensor() {
        return *Spawn(R"({"layer": "WaterSensor", "components": {
            "RigidBody": {"IsKinematic": true}, "SphereCollider": {"IsTrigger": true},
            "SurfaceSensor": {"SurfaceLayerMask": ["Building", "Water"]}}})")
                    .Find<SurfaceSensor>();
    }
};

TEST_F(HeroSensorsTest, ObstaclesAreToldApartByHeightAndNeedRoomOnTop) {
    // The order matters at the end: the step keeps the last height, 1.2, for the check with a
    // ceiling below.
    const std::pair<float, ObstacleType> cases[] = {{0.4f, ObstacleType::None},
                                                    {0.9f, ObstacleType::ObstacleLow},
                                                    {2.0f, ObstacleType::ObstacleHigh},
                                                    {8.0f, ObstacleType::None},
                                                    {1.2f, ObstacleType::ObstacleMedium}};
    SceneObject& step = Block({}, {2, 10, 2});
    for (const auto& [height, type] : cases) {
        step.GetTransform().SetPosition({0, height, 2});
        EXPECT_EQ(TypeAhead(), type) << height;
    }

    // This box reaches from 3 to 5, leaving 1.8 above the step's top at 1.2. That is too little
    // room, so the same step no longer counts as an obstacle.
    Block({0, 5, 2}, {2, 2, 2});
    EXPECT_EQ(TypeAhead(), ObstacleType::None);
}

TEST_F(HeroSensorsTest, TheGroundProbeReachesAsFarAsItIsLongAndKeepsTheLastHeight) {
    SurfaceSensor& sensor = MakeSurfaceSensor();
    Block({0, -2.9f, 0}, {9, 1, 9});
    RunSteps(1);
    EXPECT_TRUE(sensor.AboveGround());

    // Raising the sensor by 0.2 puts the ground 3.1 below it, out of reach, where 2.9 was still
    // within. The last height found is kept, so it must be read together with `AboveGround`.
    sensor.GetTransform().SetPosition({0, 0.2f, 0});
    RunSteps(1);
    EXPECT_FALSE(sensor.AboveGround());
    EXPECT_NEAR(sensor.CurrGroundSurfaceHeight(), -2.9f, 1e-3f);
}

TEST_F(HeroSensorsTest, AFootFindsTheEdgesOfACrackButNoWall) {
    SurfaceSensor& sensor = MakeSurfaceSensor();
    sensor.FootRadius = 0.32f;
    // This box ends at x = -0.35, just outside the foot's radius of 0.32, and towers above it.
    Block({-1.35f, 5, 0}, {2, 20, 9});
    RunSteps(1);
    EXPECT_FALSE(sensor.AboveGround());

    // Begins at x = 0.15 with its top at -1, so the foot overlaps its edge although a ray straight
    // down from the centre would miss it.
    Block({1.15f, -1, 0}, {2, 20, 9});
    RunSteps(1);
    EXPECT_TRUE(sensor.AboveGround());
}

// A climber brushes the wall at the joint below a slab that stands flush on it: the wall's top is no ledge there, or
// he would stand on it in the air and run on the spot against the slab.
TEST_F(HeroSensorsTest, AFootFindsNoLedgeWhereAWallGoesOnUpFlush) {
    SurfaceSensor& sensor = MakeSurfaceSensor();
    sensor.FootRadius = 0.38f;
    sensor.CheckingRayLenght = 0.85f;
    Block({1.35f, -0.2f, 0}, {2, 5, 9});
    RunSteps(1);
    EXPECT_TRUE(sensor.AboveGround());
    EXPECT_NEAR(sensor.CurrGroundSurfaceHeight(), -0.2f, 0.05f);

    // The slab's underside is at 1.8 - 2 = -0.2, exactly the wall's top, and both faces stand at x
    // = 0.35. The foot, at 0.38, overlaps them by 0.03.
    Block({1.35f, 1.8f, 0}, {2, 2, 9});
    RunSteps(1);
    EXPECT_FALSE(sensor.AboveGround());
}

TEST_F(HeroSensorsTest, WaterCountsUntilTheLastVolumeIsLeftAndNotAfterASleep) {
    SurfaceSensor& sensor = MakeSurfaceSensor();
    Block({-4, 2, 0}, {10, 5, 10}, "Water");
    Block({4, 2, 0}, {10, 5, 10}, "Water");
    RunSteps(2);
    // The two volumes overlap from x = -1 to 1, so the sensor starts inside both. At 6 it has left
    // the first but not the second, and leaving one must not end the water.
    sensor.GetTransform().SetPosition({6, 0, 0});
    RunSteps(2);
    EXPECT_TRUE(sensor.InWater());
    EXPECT_FALSE(sensor.AboveWater());
    EXPECT_EQ(sensor.CurrWaterSurfaceHeight(), 2.0f);

    // Taken out while switched off, as a pooled person or a fallen hero is.
    sensor.GetObject().SetActive(false);
    sensor.GetTransform().SetPosition({6, 4, 0});
    sensor.GetObject().SetActive(true);
    RunSteps(2);
    EXPECT_FALSE(sensor.InWater());
    EXPECT_TRUE(sensor.AboveWater());
}

TEST_F(HeroSensorsTest, WallSensorsFindTheTopForgiveAGapAndAreBlindAfterALeap) {
    ClimbingSensors& sensors = *Spawn(R"({
        "components": {"ClimbingSensors":
            {"TopPoint": "Top", "BottomPoint": "", "playerTransform": "", "HookLayerMask": "Building"}},
        "children": {"Top": {"position": [0, 1.8, 0]}}})")
                                    .Find<ClimbingSensors>();
    Block({0, 10, 1.5f}, {4, 20, 2});
    EXPECT_TRUE(sensors.CheckWall().HasWall);
    EXPECT_FALSE(sensors.CheckWall().ShouldClimbToTop);

    sensors.GetTransform().SetPosition({0, 9, 0});
    // From here the top point is at 10.8, above the wall's end at 10. The wall is still reported
    // for ten checks and lost at the eleventh, so the allowance is counted in calls and not in
    // seconds.
    for (int check = 1; check <= 11; ++check) {
        const ClimbingSensors::Reading reading = sensors.CheckWall();
        EXPECT_TRUE(reading.ShouldClimbToTop);
        EXPECT_EQ(reading.HasWall, check <= 10) << check;
    }

    // Back in front of the wall, so that nothing but the disabling can hide it. The sensors stay
    // blind for between 0.9 and 1.1 seconds.
    sensors.GetTransform().SetPosition({});
    sensors.DisableSensorsForJumpOffTheWall();
    world.RunFor(0.9);
    EXPECT_FALSE(sensors.CheckWall().HasWall);
    world.RunFor(0.2);
    EXPECT_TRUE(sensors.CheckWall().HasWall);
}

}  // namespace Game::Character::HeroSensorsTests
