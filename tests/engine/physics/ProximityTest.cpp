#include <gmock/gmock.h>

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
