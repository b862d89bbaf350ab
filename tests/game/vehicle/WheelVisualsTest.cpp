/*
 * Rolls a one-wheeled cart before a camera to check when its wheel's model is placed, and parks
 * and lifts it to check when the wheel rests and grows. The first test counts in frames, the
 * second in physics steps. Both start from the same fixture, which sets the cart moving.
 */
#include <set>

#include "engine/physics/WheelCollider.h"
#include "engine/scene/runtime/Lifecycle.h"
#include "game/vehicle/parts/SimpleWheelController.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace Engine;

namespace Game::Vehicle {
namespace {

/// A cart on one wheel, rolling along the ground, and a camera that looks at it or away.
class WheelVisualsTest : public PhysicsTest {
protected:
    WheelVisualsTest() {
        Ground();
        cart.SetVelocity({0, 0, 5});
    }

    /// How far the wheel's model stands from its hub.
    float ModelOffHub() { return Vector3::Distance(model.Position(), wheel.WorldPose().Position); }

    // These members are set in the order they are declared, before the constructor's body, so the
    // cart has to stand above the wheel and model that are looked up in it.
    Transform& camera =
        Spawn(R"({"tag": "MainCamera", "position": [0, 3, -10], "components": {"Camera": {}}})").GetTransform();
    RigidBody& cart = *Spawn(R"({
        "position": [0, 0.5, 0],
        "components": {"RigidBody": {"Mass": 100, "LockedRotation": "All", "Drag": 0}, "BoxCollider": {"Size": [0.5, 0.2, 0.5]}},
        "children": {"Wheel": {"position": [0, 0, 0], "components": {"WheelCollider": {}, "SimpleWheelController": {}},
                               "children": {"Model": {}}}}})")
                           .Find<RigidBody>();
    WheelCollider& wheel = *cart.FindInChildren<WheelCollider>();
    Transform& model = *cart.GetTransform().FindChild("Wheel/Model");
};

TEST_F(WheelVisualsTest, AWheelsModelFollowsItsHubWhileACameraMaySeeItAndAtOnceWhenItComesIntoView) {
    RunFrames(30);
    EXPECT_LT(ModelOffHub(), 1e-4f);

    camera.SetEulerAngles({0, 180, 0});
    RunFrames(30);
    // The cart rolls on, so the pose is taken relative to the parent, where it stands still when
    // nothing writes it.
    const Pose left = model.LocalPose();
    RunFrames(5);
    EXPECT_EQ(model.LocalPose(), left) << "nobody looks";

    camera.SetEulerAngles({0, 0, 0});
    RunFrames(1);
    EXPECT_LT(ModelOffHub(), 1e-4f);
    EXPECT_NE(model.LocalPose(), left);
}

// A parked wheel costs nothing, yet when its car is lifted it grows on the same tenths of a second as before.
TEST_F(WheelVisualsTest, AParkedWheelRestsAndWhenItsCarIsLiftedGrowsInStepWithItsOldRhythm) {
    const auto phasesOfGrowth = [&](int steps) {
        std::set<std::int64_t> phases;
        for (int step = 0; step < steps; ++step) {
            const float before = wheel.Radius();
            RunSteps(1);
            if (wheel.Radius() > before) {
                // Growth on every fifth step leaves a single remainder here, and growth on other
                // steps would add more.
                phases.insert(Time::StepCount() % 5);
            }
        }
        return phases;
    };
    const auto lift = [&] {
        cart.GetTransform().SetPosition({0, 4, 0});
        cart.SetVelocity({});
        cart.WakeUp();
    };
    const auto frameHooks = [] { return SystemOf<Lifecycle>().HookedCount(Engine::Hook::Frame); };
    lift();
    const std::set<std::int64_t> rhythm = phasesOfGrowth(20);
    ASSERT_EQ(rhythm.size(), 1u);

    const int awake = frameHooks();
    RunSteps(400);
    ASSERT_TRUE(cart.IsSleeping());
    EXPECT_EQ(frameHooks(), awake - 1);
    // Between the two lifts lie 20 + 400 + 3 = 423 steps, which is 3 off a multiple of 5, so a
    // wheel that counted afresh from the lift would show another remainder.
    RunSteps(3);

    lift();
    EXPECT_EQ(phasesOfGrowth(20), rhythm);
    EXPECT_EQ(frameHooks(), awake);
}

}  // namespace
}  // namespace Game::Vehicle
