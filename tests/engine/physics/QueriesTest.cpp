/*
 * Checks that ray, sphere, box and capsule queries find the right colliders at the right distance
 * and in the right order. The fixture lays out a row of colliders of different kinds with their
 * tops at one height, so a single set of expected numbers fits the whole row. Two tests loop over
 * that row, while the others place their own blocks or ball. Queries run straight after objects
 * are placed, and steps are run only where a body takes part.
 */
#include "engine/physics/MeshColliders.h"
#include "engine/render/Mesh.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class QueriesTest : public PhysicsTest {
protected:
    /// One collider of each kind, 10 m apart along x, whose top is at 1 above its object.
    static void PlaceEveryKind() {
        // The turn about y keeps the top face level, so the height stays 1 although the sides no
        // longer follow the axes.
        Block("Box", {0, 0, 0}, {2, 2, 2}).GetTransform().SetEulerAngles({0, 30, 0});
        Spawn(R"({"position": [10, 0, 0], "scale": 2, "components": {"SphereCollider": {}}})");
        Spawn(
            R"({"position": [20, 0, 0], "components": {"CapsuleCollider": {"Radius": 1, "Height": 5, "Axis": "Z"}}})");
        // The last point lies inside the hull of the others and must not change the shape.
        Spawn(R"({"position": [30, 0, 0], "components": {"ConvexCollider": {"Points":
            [[-2, 1, -2], [2, 1, -2], [2, 1, 2], [-2, 1, 2], [0, -3, 0], [0, 0, 0]]}}})");
        MeshData floor;
        for (const Vector3 corner : {Vector3{-2, 1, -2}, {-2, 1, 2}, {2, 1, 2}, {2, 1, -2}}) {
            floor.Vertices.emplace_back().Position = corner;
        }
        // The winding decides which side counts as the front: for the first triangle (0, 0, 4) x
        // (4, 0, 4) = (0, 16, 0), which faces up.
        floor.Indices = {0, 1, 2, 0, 2, 3};
        Place("Mesh", {40, 0, 0}).Add<MeshCollider>().SetMesh(Mesh::Create(floor));
    }

    static List<std::string> Names(const List<RayHit>& hits) {
        List<std::string> names;
        for (const RayHit& hit : hits) {
            names.push_back(hit.GetObject().Name());
        }
        return names;
    }
};

}  // namespace

TEST_F(QueriesTest, EveryKindAnswersFromOutsideAndNotFromWithin) {
    PlaceEveryKind();
    for (const float x : {0.0f, 10.0f, 20.0f, 30.0f, 40.0f}) {
        SCOPED_TRACE(x);
        for (const float radius : {0.0f, 0.5f}) {
            const List<RayHit> hits = Physics::SphereCastAll({{x, 5, 0}, Vector3::Down}, radius);
            ASSERT_EQ(hits.Count(), 1);
            // The distance is how far the sphere's centre travels: from y = 5 with radius 0.5 it
            // stops at 1.5, after 3.5.
            EXPECT_NEAR(hits[0].Distance, 4 - radius, 1e-3f);
            EXPECT_THAT(hits[0].Point, IsNearPoint(Vector3(x, 1, 0), 1e-3f));
            EXPECT_THAT(hits[0].Normal, IsNearPoint(Vector3::Up, 1e-3f));
            EXPECT_FALSE(Physics::SphereCast({{x, 5, 0}, Vector3::Down}, radius, 3.99f - radius));
            // This starts inside the solid shapes and behind the mesh floor, and neither may count
            // as a hit.
            EXPECT_FALSE(Physics::SphereCast({{x, 0, 0}, Vector3::Up}, radius));
        }
        for (const float gap : {-0.03f, 0.03f}) {
            // The lowest point of each shape lies at 0.97 or 1.03, just below or above the tops at
            // 1. For that, the box has to take its size as half extents.
            const Vector3 above{x, 1.5f + gap, 0};
            const int expected = gap < 0 ? 1 : 0;
            EXPECT_EQ(Physics::OverlapSphere(above, 0.5f).Count(), expected);
            EXPECT_EQ(Physics::OverlapBox(above, {3, 0.5f, 3}).Count(), expected);
            EXPECT_EQ(Physics::OverlapCapsule(above + Vector3::Left * 4, above + Vector3::Right * 4, 0.5f).Count(),
                      expected);
        }
    }
}

TEST_F(QueriesTest, EveryKindCarriesABodyAndGivesOutwardTriangles) {
    PlaceEveryKind();
    for (const Ref<Collider>& collider : FindAllInScene<Collider>()) {
        SCOPED_TRACE(PositionOf(*collider).x);
        RigidBody& crate =
            Block("Crate", PositionOf(*collider) + Vector3::Up * 1.3f, {1, 0.4f, 1}).GetObject().Add<RigidBody>();
        // Without the lock the crate could tip off the rounded tops. It drops from 1.3 to 1.2,
        // half its height above the top.
        crate.SetLockedRotation(RotationLock::All);
        RunSteps(30);
        EXPECT_NEAR(PositionOf(crate).y, 1.2f, 0.02f);

        collider->GetObject().SetActive(false);
        EXPECT_FALSE(collider->WorldTriangles().empty());
        for (const auto& [a, b, c] : collider->WorldTriangles()) {
            EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), a - PositionOf(*collider)), 0);
        }
    }
}

TEST_F(QueriesTest, FiltersChooseAndHitsComeNearestFirst) {
    // Placed first though it is farthest, so the order of the hits can't come from the order of
    // creation.
    Block("Far", {0, 0, 9}).GetObject().SetLayer(Layers::Index("Building"));
    Block("Zone", {0, 0, 3}).SetTrigger(true);
    Block("Map", {0, 0, 5}).GetObject().SetLayer(Layers::Index("MiniMap"));
    Block("Off", {0, 0, 6}).SetEnabled(false);
    Block("Shrunk", {0, 0, 7}, {});
    Block("Around", {});
    const Ray ray({}, Vector3::Forward);
    EXPECT_THAT(Names(Physics::RaycastAll(ray)), ElementsAre("Zone", "Far"));
    EXPECT_THAT(Names(Physics::RaycastAll(ray, 20, Triggers::Ignore)), ElementsAre("Far"));
    EXPECT_THAT(Names(Physics::RaycastAll(ray, 20, LayerMask::Of({"MiniMap", "Building"}))), ElementsAre("Map", "Far"));
    EXPECT_EQ(Physics::Linecast({0, 0, 20}, {})->GetObject().Name(), "Far");
    // A line of no length gives no hit, even in the middle of Zone.
    EXPECT_FALSE(Physics::Linecast({0, 0, 3}, {0, 0, 3}));
}

TEST_F(QueriesTest, SeeThePresentPoseInAPause) {
    RigidBody& ball = Ball("Ball", {});
    RunSteps(1);
    Time::SetScale(0);
    for (const float x : {30.0f, 60.0f}) {
        RunFrames(1);
        ball.GetTransform().SetPosition({x, 0, 0});
        // No step runs while time stands still, so the query itself must pick up the new pose. The
        // ball's near side is at x - 0.5 and the ray starts at -1, hence x + 0.5.
        EXPECT_NEAR(Physics::Raycast({{-1, 0, 0}, Vector3::Right})->Distance, x + 0.5f, 1e-3f);
    }
}
