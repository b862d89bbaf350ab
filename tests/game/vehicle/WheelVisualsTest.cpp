#include "engine/physics/WheelCollider.h"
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
    const Pose left = model.LocalPose();
    RunFrames(5);
    EXPECT_EQ(model.LocalPose(), left) << "nobody looks";

    camera.SetEulerAngles({0, 0, 0});
    RunFrames(1);
    EXPECT_LT(ModelOffHub(), 1e-4f);
    EXPECT_NE(model.LocalPose(), left);
}

}  // namespace
}  // namespace Game::Vehicle
