/*
 * Drives a four-wheeled car over level and tilted ground and checks how WheelCollider springs,
 * grips, drives, brakes and reports what it touches. The fixture builds the ground, the car and
 * the list of its wheels, and adds a component that turns the wheels' poses into a levelling
 * torque. Tests let the car settle, change torques, steering or poses, run whole steps and then
 * read the body and the wheels.
 */
#include "engine/physics/WheelCollider.h"

#include "tests/engine/physics/PhysicsTest.h"

using namespace Engine;

namespace {

/// Applies a very stiff anti-roll torque, as a driven car does.
class AntiRoll final : public Component {
protected:
    // A wheel's extension, as a share of its travel, is weighted by its lever arm, positive on the
    // left and negative on the right, so equal extensions cancel out. If both left wheels hang out
    // 0.1 further, the sum is 2 * 0.8 * 0.1 = 0.16 and the torque 9600, which lifts the right
    // side.
    void OnPhysicsStep() override {
        constexpr float Stiffness = 60000.0f;
        const Ref<RigidBody> body = Find<RigidBody>();
        float sum = 0.0f;
        for (const Ref<WheelCollider>& wheel : FindAllInChildren<WheelCollider>()) {
            const Vector3 top = wheel->GetTransform().Position();
            sum += Vector3::Distance(wheel->WorldPose().Position, top) / wheel->SuspensionDistance() *
                   Vector3::Dot(body->WorldCenterOfMass() - top, GetTransform().Right());
        }
        body->AddRelativeTorque(Vector3::Forward * (sum * Stiffness));
    }
};

class WheelColliderTest : public PhysicsTest {
protected:
    WheelColliderTest() { car.GetObject().Add<AntiRoll>(); }

    void SetTorques(float motor, float brake) {
        for (const Ref<WheelCollider>& wheel : wheels) {
            wheel->SetMotorTorque(motor);
            wheel->SetBrakeTorque(brake);
        }
    }

    BoxCollider& ground = Ground();
    RigidBody& car = *Spawn(R"({
        "position": [0, 0.5, -300], "rotation": [0, 0, 8],
        "components": {
            "RigidBody": {"Mass": 1500, "CenterOfMass": [0, 0.45, 0]},
            "BoxCollider": {"Center": [0, 0.85, 0], "Size": [1.8, 1.1, 4.2]}},
        "children": {"Wheels": {"children": {
            "FrontLeft": {"position": [-0.8, 0.5, 1.35], "components": {"WheelCollider": {}}},
            "FrontRight": {"position": [0.8, 0.5, 1.35], "components": {"WheelCollider": {}}},
            "RearLeft": {"position": [-0.8, 0.5, -1.35], "components": {"WheelCollider": {"SidewaysGrip": 1.15}}},
            "RearRight": {"position": [0.8, 0.5, -1.35], "components": {"WheelCollider": {"SidewaysGrip": 1.15}}}}}}})")
                          .Find<RigidBody>();
    // Must be declared after car, which it searches. The tests count on the children's order: 0
    // and 1 are the front wheels, which steer.
    List<Ref<WheelCollider>> wheels = car.FindAllInChildren<WheelCollider>();
};

}  // namespace

TEST_F(WheelColliderTest, ACarSettlesAcceleratesCirclesAndStops) {
    SetTorques(0, 10);
    RunSteps(200);
    EXPECT_NEAR(PositionOf(car).y, 0, 0.005f);
    EXPECT_THAT(car.GetTransform().Up(), IsNearPoint(Vector3::Up, 0.002f));
    EXPECT_NEAR(wheels[0]->WorldPose().Position.y, 0.35f, 1e-3f);

    // The wheels' own inertia adds half their mass to what the motor must move.
    SetTorques(500, 0);
    RunSteps(200);
    // Speed is time times force over mass: 200 steps make 4 s, the wheels push with 2000 / 0.35 =
    // 5714 N, and 1540 kg then reach about 14.8 m/s.
    const float speed = 4.0f * (4 * 500 / 0.35f) / (1500 + 4 * 10);
    EXPECT_NEAR(car.Velocity().Length(), speed, 0.2f);
    EXPECT_NEAR(wheels[0]->Rpm(), speed / 0.35f * 60 / (2 * Math::Pi), 10);

    wheels[0]->SetSteerAngle(30);
    wheels[1]->SetSteerAngle(30);
    // Steps run one at a time so that a lean of more than about 8 degrees fails even if the car
    // rights itself later.
    for (int step = 0; step < 750; ++step) {
        RunSteps(1);
        ASSERT_GT(car.GetTransform().Up().y, 0.99f);
    }
    // It turns right as hard as the front tyres allow, without spinning.
    EXPECT_NEAR(car.AngularVelocity().y * car.Velocity().Length(), 9.81f, 1.5f);
    EXPECT_GT(Vector3::Dot(car.Velocity().Normalized(), car.GetTransform().Forward()), 0.9f);

    // The motor stays on, so the brake has to beat it and hold the wheel at exactly zero.
    SetTorques(500, 800000);
    RunSteps(150);
    EXPECT_LT(car.Velocity().Length(), 0.01f);
    EXPECT_EQ(wheels[0]->Rpm(), 0);
}

TEST_F(WheelColliderTest, LockedWheelsSlideWithTheirGripAndHoldOnASlope) {
    RunSteps(150);
    const Vector3 start = PositionOf(car);
    car.SetVelocity(car.GetTransform().Forward() * 20);
    SetTorques(0, 800000);
    RunSteps(150);
    // The sliding distance is the squared speed over twice grip times gravity: 400 / 23.5 gives
    // about 17 m.
    EXPECT_NEAR(Vector3::Distance(PositionOf(car), start), 20 * 20 / (2 * 1.2f * 9.81f), 0.7f);

    ground.GetTransform().SetEulerAngles({15, 0, 0});
    car.GetTransform().SetPositionAndRotation({}, Quaternion::Euler(15, 0, 0));
    RunSteps(100);
    const Vector3 parked = PositionOf(car);
    RunSteps(250);
    EXPECT_THAT(PositionOf(car), IsNearPoint(parked, 0.02f));
}

TEST_F(WheelColliderTest, WheelsAreNoShapesAndAreInertWhileInactive) {
    RunSteps(150);
    EXPECT_EQ(wheels[0]->GroundHit()->Collider, &ground);
    // The sphere spans heights from 0.05 to 0.25, above the ground and below the body's box, whose
    // underside is at 0.3, so only a wheel could be found there.
    EXPECT_TRUE(Physics::OverlapSphere(wheels[0]->WorldPose().Position.WithY(0.15f), 0.1f).empty());

    car.GetTransform().FindChild("Wheels")->GetObject().SetActive(false);
    SetTorques(500, 0);
    RunSteps(100);
    EXPECT_FALSE(wheels[0]->IsGrounded());
    // Without wheels the box lies on the ground, which puts the car's origin 0.3 below it.
    EXPECT_NEAR(PositionOf(car).y, -0.3f, 0.01f);
    EXPECT_LT(car.Velocity().Length(), 0.01f);
}

// A car standing still does not look far for its ground: a plate put under a wheel, switched off, and moved under
// another wheel is felt at the next step each time.
TEST_F(WheelColliderTest, AWheelFeelsAPlatePutUnderItSwitchedOffAndMoved) {
    RunSteps(150);
    ASSERT_FALSE(car.IsSleeping());
    const auto groundUnder = [&](const Ref<WheelCollider>& wheel) {
        RunSteps(1);
        return wheel->GroundHit() ? wheel->GroundHit()->Collider.Get() : nullptr;
    };
    const auto spotUnder = [&](const Ref<WheelCollider>& wheel) { return wheel->WorldPose().Position.WithY(0.02f); };
    BoxCollider& plate = Block("Plate", spotUnder(wheels[0]), {0.6f, 0.04f, 0.6f});
    EXPECT_EQ(groundUnder(wheels[0]), &plate);
    plate.GetObject().SetActive(false);
    EXPECT_EQ(groundUnder(wheels[0]), &ground);
    plate.GetObject().SetActive(true);
    plate.GetTransform().SetPosition(spotUnder(wheels[3]));
    EXPECT_EQ(groundUnder(wheels[3]), &plate);
    EXPECT_EQ(groundUnder(wheels[0]), &ground);
}
