#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/math/Random.h"
#include "engine/physics/geometry/ConvexHull.h"
#include "engine/physics/geometry/Proximity.h"

using namespace Engine;
using namespace Engine::Physics;

namespace {

/// The answer of the full search for points of contact, which the quick yes or no must match.
bool TouchesByContacts(const Shape& first, const Shape& second) {
    bool touches = false;
    FindGaps(first, second, 0.0f, [&](const Gap&) { touches = true; });
    return touches;
}

Quaternion RandomTurn(RandomSource& random) {
    return Quaternion::Euler(random.Range(-180.0f, 180.0f), random.Range(-180.0f, 180.0f),
                             random.Range(-180.0f, 180.0f));
}

Vector3 RandomPlace(RandomSource& random, float spread) {
    return {random.Range(-spread, spread), random.Range(-spread, spread), random.Range(-spread, spread)};
}

Shape RandomShape(RandomSource& random, int kind) {
    const Pose pose{RandomPlace(random, 1.5f), RandomTurn(random)};
    const Vector3 halfSize{random.Range(0.05f, 2.0f), random.Range(0.05f, 1.0f), random.Range(0.05f, 2.5f)};
    switch (kind % 4) {
        case 0:
            return Shape::Box(pose, halfSize);
        case 1:
            return Shape::Sphere(pose.Position, halfSize.x);
        case 2:
            return Shape::Capsule(pose.Position - pose.Rotation * Vector3::Up * halfSize.z,
                                  pose.Position + pose.Rotation * Vector3::Up * halfSize.z, halfSize.y);
        default:
            return Shape::Hull(pose, std::make_shared<ConvexHull>(std::vector<Vector3>{{-halfSize.x, 0, -halfSize.z},
                                                                                       {halfSize.x, 0, -halfSize.z},
                                                                                       {0, 0, halfSize.z},
                                                                                       {0, halfSize.y * 2, 0}}));
    }
}

}  // namespace

// Boxes turned every way, of every shape from slab to rod, now apart and now through each other, and balls and
// capsules against boxes and hulls: the quick answer is the full search's every time.
TEST(ProximityTest, OverlapsAnswersAsTheContactSearchDoes) {
    RandomSource random(11);
    int overlapping = 0;
    constexpr int PairCount = 4000;
    for (int index = 0; index < PairCount; ++index) {
        const Shape first = RandomShape(random, index % 2 == 0 ? 0 : index / 2);
        const Shape second = RandomShape(random, index % 3 == 0 ? index / 3 : 0);
        const bool expected = TouchesByContacts(first, second);
        overlapping += expected ? 1 : 0;
        ASSERT_EQ(Overlaps(first, second), expected) << index;
        ASSERT_EQ(Overlaps(second, first), expected) << index;
    }
    // Both answers come up often enough that neither way is left untried.
    EXPECT_GT(overlapping, PairCount / 5);
    EXPECT_LT(overlapping, PairCount * 4 / 5);
}

// Edges that cross, where no face of either box parts them: a box standing on its edge along x, and over it one on its
// edge along z, raised until they clear by a centimetre, and lowered until they sink into each other by one.
TEST(ProximityTest, BoxesPartedOnlyByCrossedEdgesAreTold) {
    const Shape below = Shape::Box({Vector3::Zero, Quaternion::Euler(45, 0, 0)}, {1, 1, 1});
    const float touchingHeight = 2.0f * std::sqrt(2.0f);
    for (const auto& [lift, expected] : {std::pair{0.01f, false}, std::pair{-0.01f, true}}) {
        SCOPED_TRACE(lift);
        const Shape above = Shape::Box({{0, touchingHeight + lift, 0}, Quaternion::Euler(0, 0, 45)}, {1, 1, 1});
        EXPECT_EQ(TouchesByContacts(below, above), expected);
        EXPECT_EQ(Overlaps(below, above), expected);
        EXPECT_EQ(Overlaps(above, below), expected);
    }
}

namespace {

/// The shape carried a little way and turned a little about a random axis, by `share` of the given distance and angle.
Shape Carried(const Shape& shape, Vector3 shift, Vector3 axis, float degrees, float share) {
    Shape carried = shape;
    carried.Frame.Position += shift * share;
    carried.Frame.Rotation = Quaternion::AngleAxis(degrees * share, axis) * shape.Frame.Rotation;
    return carried;
}

/// Points whose moves the shape's farthest move bounds: the corners of the box around it, or, since a ball turned about
/// its centre fills the same space, a ball's centre.
std::array<Vector3, 8> MarkedPointsOf(const Shape& shape) {
    const Bounds local = shape.Kind == ShapeKind::Sphere ? Bounds{} : shape.LocalBounds();
    std::array<Vector3, 8> corners;
    for (int index = 0; index < 8; ++index) {
        const Vector3 sign{index & 1 ? 1.0f : -1.0f, index & 2 ? 1.0f : -1.0f, index & 4 ? 1.0f : -1.0f};
        corners[index] = shape.Frame.TransformPoint(local.Center + Vector3::Scale(sign, local.Extents));
    }
    return corners;
}

}  // namespace

// Boxes, balls, capsules and hulls, in every pairing, apart and through each other, each then carried and turned as far
// as their answer's leeway allows, or nearly: no corner, nor a ball's centre, moves farther than the shape says, and
// the answer stays that of the full search.
TEST(ProximityTest, AnAnswerHoldsWhileTheShapesMoveWithinItsLeeway) {
    RandomSource random(5);
    int withLeeway = 0;
    constexpr int PairCount = 6000;
    for (int index = 0; index < PairCount; ++index) {
        const std::array shapes{RandomShape(random, index % 4), RandomShape(random, index / 4 % 4)};
        const OverlapVerdict verdict = CompareOverlap(shapes[0], shapes[1]);
        ASSERT_EQ(verdict.IsOverlapping, TouchesByContacts(shapes[0], shapes[1])) << index;
        if (verdict.Leeway <= 0.0f) {
            continue;
        }
        ++withLeeway;
        std::array<Shape, 2> carried = shapes;
        std::array<float, 2> moves{};
        const std::array shifts{RandomPlace(random, verdict.Leeway), RandomPlace(random, verdict.Leeway)};
        const std::array axes{RandomPlace(random, 1.0f).Normalized(), RandomPlace(random, 1.0f).Normalized()};
        const std::array angles{random.Range(0.0f, 30.0f), random.Range(0.0f, 30.0f)};
        for (float share = 1.0f; share > 1e-4f; share *= 0.9f) {
            for (int each = 0; each < 2; ++each) {
                carried[each] = Carried(shapes[each], shifts[each], axes[each], angles[each], share);
                moves[each] = carried[each].FarthestMoveSince(shapes[each].Frame);
            }
            if (moves[0] + moves[1] < verdict.Leeway) {
                break;
            }
        }
        for (int each = 0; each < 2; ++each) {
            const std::array before = MarkedPointsOf(shapes[each]);
            const std::array after = MarkedPointsOf(carried[each]);
            for (int corner = 0; corner < 8; ++corner) {
                ASSERT_LE(Vector3::Distance(before[corner], after[corner]), moves[each] + 1e-5f) << index;
            }
        }
        ASSERT_EQ(TouchesByContacts(carried[0], carried[1]), verdict.IsOverlapping) << index;
        ASSERT_EQ(Overlaps(carried[0], carried[1]), verdict.IsOverlapping) << index;
    }
    EXPECT_GT(withLeeway, PairCount / 2);
}

// The leeway is the depth to which two boxes sink into each other, or the gap between them, less a millimetre of
// doubt; so it is for a ball against any shape, and for a capsule that lies beside a box's face or reaches into a shape
// with the ball at one of its ends. Where only the contact search can tell, it is not known.
TEST(ProximityTest, ALeewayIsTheDepthOrTheGapOfTwoShapes) {
    const Shape cube = Shape::Box({}, Vector3::One * 0.5f);
    const Shape upright = Shape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f);
    const struct {
        Shape Other;
        bool IsOverlapping;
        float Leeway;
    } cases[]{
        {Shape::Box({{0.7f, 0.2f, 0}, Quaternion::Identity}, Vector3::One * 0.5f), true, 0.299f},
        {Shape::Box({{0, 1.4f, 0}, Quaternion::Identity}, Vector3::One * 0.5f), false, 0.399f},
        // Turned, it reaches half a diagonal towards the cube and sinks in by 7 mm.
        {Shape::Box({{0, 0, 1.2f}, Quaternion::Euler(0, 45, 0)}, Vector3::One * 0.5f), true,
         0.5f + 0.5f * std::sqrt(2.0f) - 1.2f - 0.001f},
        // A ball whose centre lies 0.2 beyond a face sinks 0.3 in; 1.4 beyond it, it stands 0.9 beside the face.
        {Shape::Sphere({0.7f, 0, 0}, 0.5f), true, 0.299f},
        {Shape::Sphere({0, 0, 1.4f}, 0.5f), false, 0.399f},
        // Beside a corner, no face parts them and the gap from the ball's centre to the corner says it.
        {Shape::Sphere({1, 1, 1}, 0.5f), false, std::sqrt(0.75f) - 0.5f - 0.001f},
        // A capsule lying along x, its end ball 0.1 into the cube; and one well above it.
        {Shape::Capsule({0.9f, 0, 0}, {3, 0, 0}, 0.5f), true, 0.099f},
        {Shape::Capsule({-3, 2, 0}, {3, 2, 0}, 0.5f), false, 0.999f},
        // A capsule across the cube's middle, its ends outside: only the contact search tells.
        {Shape::Capsule({-2, 0.6f, 0}, {2, 0.6f, 0}, 0.3f), true, 0.0f},
    };
    for (int index = 0; index < std::ssize(cases); ++index) {
        const auto& [other, isOverlapping, leeway] = cases[index];
        SCOPED_TRACE(index);
        const OverlapVerdict verdict = CompareOverlap(cube, other);
        EXPECT_EQ(verdict.IsOverlapping, isOverlapping);
        EXPECT_NEAR(verdict.Leeway, leeway, 1e-4f);
        EXPECT_NEAR(CompareOverlap(other, cube).Leeway, leeway, 1e-4f);
    }
    // Two round shapes: the ball 1.2 from the capsule's axis, so 0.2 beside it, and then 0.3 into it.
    EXPECT_NEAR(CompareOverlap(upright, Shape::Sphere({1.2f, 0, 0}, 0.5f)).Leeway, 0.199f, 1e-4f);
    EXPECT_TRUE(CompareOverlap(upright, Shape::Sphere({0.7f, 0, 0}, 0.5f)).IsOverlapping);
    EXPECT_NEAR(CompareOverlap(upright, Shape::Sphere({0.7f, 0, 0}, 0.5f)).Leeway, 0.299f, 1e-4f);
}
