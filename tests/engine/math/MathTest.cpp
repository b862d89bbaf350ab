/*
 * Pins down the conventions of the maths types that other code builds on: the handedness and order
 * of rotations, the boxes round turned shapes, smoothing, curves, colours and random ranges.
 * Expected values are worked out by hand or by a second, plainer calculation. Random trials start
 * from a fixed seed, so a failing trial comes back on the next run.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Random.h"
#include "tests/support/Near.h"

using namespace Engine;

TEST(Rotation, IsLeftHandedAndAppliesRollThenPitchThenYaw) {
    EXPECT_TRUE(IsNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right));
    EXPECT_TRUE(IsNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward, Vector3::Down));
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward back to right;
    // another order would end elsewhere.
    EXPECT_TRUE(IsNear(Quaternion::Euler(90, 90, 90) * Vector3::Right, Vector3::Right));
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward, Vector3::Right, Vector3::Up), 90.0f);
}

TEST(Rotation, EulerAnglesReadBackWithinOneTurn) {
    // Angles read back from 0 up to 360, so -10 comes back as 350. At a pitch of 90 yaw and roll
    // turn about the same axis: the roll reads as 0 and the yaw takes up the difference, 50 - 20 =
    // 30.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                                 {{-10, -20, -30}, {350, 340, 330}},
                                                 {{0, 360, 0}, {0, 0, 0}},
                                                 {{90, 50, 20}, {90, 30, 0}}};
    for (const auto& [given, read] : cases) {
        EXPECT_TRUE(IsNear(Quaternion::Euler(given).EulerAngles(), read, 0.01f));
    }
}

TEST(Rotation, LookAndFromToReachAnyDirection) {
    for (const Vector3 direction : {Vector3::Up, Vector3::Down, Vector3::Back, Vector3{1, 2, -3}.Normalized()}) {
        EXPECT_TRUE(IsNear(Quaternion::LookRotation(direction) * Vector3::Forward, direction));
        // Opposite directions have no cross product to serve as an axis, so the half turn needs
        // one chosen for it.
        EXPECT_TRUE(IsNear(Quaternion::FromTo(-direction, direction) * -direction, direction));
    }
}

// The physics keeps a box round every moving shape at every step; its numbers must be those of turning each corner.
TEST(Maths, TransformedBoundsHoldExactlyTheTurnedHalfEdges) {
    RandomSource random(7);
    for (int trial = 0; trial < 2000; ++trial) {
        const Bounds local{random.InsideUnitSphere() * 3.0f,
                           {random.Range(0.0f, 4.0f), random.Range(0.0f, 0.5f), random.Range(0.0f, 40.0f)}};
        // A negative scale mirrors the box, yet its extents must not turn negative.
        const float flip = random.Chance(0.2f) ? -1.0f : 1.0f;
        const Pose pose{random.InsideUnitSphere() * 500.0f, random.Rotation(),
                        trial % 3 == 0 ? Vector3::One : Vector3{flip * random.Range(0.1f, 3.0f), 1.0f, 2.0f}};
        // How far a turned half edge reaches along each axis, whatever its sign. The three reaches
        // add up to the extents of the box round the turned box.
        const auto reach = [&](Vector3 halfEdge) {
            const Vector3 turned = pose.TransformVector(halfEdge);
            return Vector3::Max(turned, -turned);
        };
        const Vector3 extents =
            reach({local.Extents.x, 0, 0}) + reach({0, local.Extents.y, 0}) + reach({0, 0, local.Extents.z});
        const Bounds world = local.Transformed(pose);
        ASSERT_EQ(world.Center, pose.TransformPoint(local.Center)) << trial;
        ASSERT_EQ(world.Extents, extents) << trial;
    }
    // A quarter turn about the vertical swaps x and z, and a thickness of 0 must stay 0.
    const Bounds flat{{}, {2.0f, 0.0f, 1.0f}};
    EXPECT_EQ(flat.Transformed({{1, 2, 3}, Quaternion::Euler(0, 90, 0)}).Extents, (Vector3{1.0f, 0.0f, 2.0f}));
}

TEST(Maths, DegenerateArgumentsGiveOrdinaryAnswers) {
    EXPECT_EQ(Vector3::Zero.Normalized(), Vector3::Zero);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero, -Vector3::One), 0.0f);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
    EXPECT_EQ(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 10.01f, 0)), 0.0f);
    // A fraction beyond 1 stops at the end rotation instead of turning on past it.
    EXPECT_TRUE(IsNear(Quaternion::Slerp({}, Quaternion::Euler(0, 90, 0), 7.0f) * Vector3::Forward, Vector3::Right));
    // With the bounds the wrong way round the lower one wins.
    EXPECT_EQ(Math::Clamp(5, 9, 1), 9);
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
    // Infinity has no int value, and a plain cast of it would be undefined, so the result stops at
    // the largest int.
    EXPECT_EQ(Math::RoundToInt(Math::Infinity), std::numeric_limits<int>::max());
    // A scale of 0 cannot be divided out; the answer is 0 rather than infinity.
    EXPECT_EQ((Pose{.Scale = Vector3::Zero}.InverseTransformPoint(Vector3::One)), Vector3::Zero);
}

TEST(Maths, SmoothDampStepsByTheCubicDecay) {
    // With a smooth time of 1 s a half-second step has frequency x time = 1, which leaves 1 / 2.715 of the offset.
    constexpr float Decay = 1.0f / 2.715f;
    struct Case {
        const char* name;
        float current, target, velocity, maximumSpeed;
        float expectedValue, expectedVelocity;
    };
    // From rest the offset is -10 and the frequency 2, which leaves 10 - 20 * Decay. A maximum
    // speed of 4 over a smooth time of 1 s lets the step see a target no further off than 4, hence
    // 4 - 8 * Decay. At a velocity of 100 the step would pass 1, so it lands there and the
    // velocity drops to 0.
    const Case cases[] = {
        {"from rest", 0.0f, 10.0f, 0.0f, Math::Infinity, 10.0f - 20.0f * Decay, 20.0f * Decay},
        {"the reach is limited", 0.0f, 10.0f, 0.0f, 4.0f, 4.0f - 8.0f * Decay, 8.0f * Decay},
        {"downwards", 10.0f, 0.0f, 0.0f, Math::Infinity, 20.0f * Decay, -20.0f * Decay},
        {"overshooting stops at the target", 0.0f, 1.0f, 100.0f, Math::Infinity, 1.0f, 0.0f},
    };
    for (const Case& each : cases) {
        float velocity = each.velocity;
        EXPECT_NEAR(Math::SmoothDamp(each.current, each.target, velocity, 1.0f, 0.5f, each.maximumSpeed),
                    each.expectedValue, 1e-5f)
            << each.name;
        EXPECT_NEAR(velocity, each.expectedVelocity, 1e-5f) << each.name;

        // Motion along a single axis must give the same numbers as the scalar form, its speed
        // limit included.
        Vector3 vectorVelocity{0.0f, 0.0f, each.velocity};
        const Vector3 vector = Vector3::SmoothDamp({0.0f, 0.0f, each.current}, {0.0f, 0.0f, each.target},
                                                   vectorVelocity, 1.0f, 0.5f, each.maximumSpeed);
        EXPECT_NEAR(vector.z, each.expectedValue, 1e-5f) << each.name;
        EXPECT_NEAR(vectorVelocity.z, each.expectedVelocity, 1e-5f) << each.name;
    }

    // The angle form goes the short way from 350 to 10 degrees, through 360.
    float angularVelocity = 0.0f;
    // 10 degrees is taken as 370, so the offset is 20, not 340, and the result follows the scalar
    // formula.
    EXPECT_NEAR(Math::SmoothDampAngle(350.0f, 10.0f, angularVelocity, 1.0f, 0.5f), 370.0f - 40.0f * Decay, 1e-4f);
    EXPECT_NEAR(angularVelocity, 40.0f * Decay, 1e-4f);
    float instantVelocity = 0.0f;
    // A smooth time of 0 must not divide by zero; the value arrives within this one frame.
    EXPECT_NEAR(Math::SmoothDamp(0.0f, 3.0f, instantVelocity, 0.0f, 1.0f / 60.0f), 3.0f, 1e-3f);
}

TEST(Maths, SmoothDampArrivesWithoutOvershooting) {
    float value = 0.0f;
    float velocity = 0.0f;
    // 120 frames are 2 s, more than six smooth times, enough to come within 0.01 of the target.
    for (int frame = 0; frame < 120; ++frame) {
        value = Math::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);
}

TEST(Curve, ClampsOrLoopsOutsideItsKeys) {
    // The keys are 10 at time 1 and 30 at time 3. Looping repeats the span of 2, so 3.5 reads as
    // 1.5 and gives 15, where clamping gives 30.
    Curve curve = Curve::Linear(1, 10, 3, 30);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 15.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-4.0f), 10.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 30.0f);
    curve.Loops = true;
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 15.0f);
}

TEST(Color, ParsesOnlyWholeHexadecimalText) {
    EXPECT_EQ(Color::Parse("#12B5A880")->ToHex(), "#12B5A880");
    EXPECT_FALSE(Color::Parse("#12B5AZ"));
    EXPECT_FALSE(Color::Parse("12B5A8"));
}

TEST(Random, IntegerRangesExcludeTheirTop) {
    RandomSource random(7);
    std::map<int, int> seen;
    for (int draw = 0; draw < 300; ++draw) {
        ++seen[random.Range(-1, 2)];
    }
    EXPECT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen.begin()->first, -1);
    EXPECT_EQ(seen.rbegin()->first, 1);
    // An empty range gives back its bottom.
    EXPECT_EQ(random.Range(4, 4), 4);
}
