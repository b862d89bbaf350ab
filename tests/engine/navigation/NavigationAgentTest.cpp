/*
 * Lets an agent find its way over a small square, both when the test moves the object along the
 * steering target and when the agent moves it itself. The tests spawn the square as scene data,
 * place the walker, set a destination, and then compare path lengths and positions with distances
 * worked out from the layout. They also change the world under a walking agent: obstacles come and
 * go, and the mesh itself is switched off and on.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/navigation/Navigation.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

/// A square with a house in its middle and a pond to the north of it.
constexpr std::string_view Square = R"({
  "components": {"NavigationSurface": {"WaterLayers": "Water"}},
  "children": {
    "Ground": {"position": [0, -0.5, 0], "components": {"BoxCollider": {"Size": [80, 1, 80]}}},
    "House": {"active": false, "components": {"BoxCollider": {"Size": [10, 10, 10]}}},
    "Pond": {"layer": "Water", "position": [0, 0, 25],
             "components": {"BoxCollider": {"Size": [10, 2, 10], "IsTrigger": true}}},
    "Crate": {"position": [0, 0, -20],
              "components": {"RigidBody": {"IsKinematic": true}, "BoxCollider": {"Size": [3, 3, 3]}}}
  }})";
class Agent : public WorldTest {
protected:
    void PlaceAt(Vector3 position) { agent.GetTransform().SetPosition(position); }
    Vector3 Position() const { return agent.GetTransform().Position(); }

    /// Moves the object as a character would, and answers how far it went.
    float SteerToTheEnd() {
        constexpr float Stride = 0.1f;
        float walked = 0.0f;
        // The limit of 200 ends the walk if the agent never gets near its destination.
        for (; agent.RemainingDistance() > Stride && walked < 200.0f; walked += Stride) {
            // The target is asked for again at every stride, as it changes once a corner is
            // reached. Height is dropped so that the stride keeps its full length along the
            // ground.
            agent.GetTransform().Move((agent.SteeringTarget() - Position()).WithY(0).Normalized() * Stride);
            // The house reaches from -5 to 5 both ways, so a point is outside once either
            // coordinate is beyond 5.
            EXPECT_GT(std::max(std::abs(Position().x), std::abs(Position().z)), 5.0f) << "inside the house";
        }
        return walked;
    }

    // Made after the WorldTest base, which is built before any member. This is a mere reference to
    // a component of the scene object.
    NavigationAgent& agent = SceneObject::Create("Walker").Add<NavigationAgent>();
};

TEST_F(Agent, GuidesAnObjectThatMovesItselfAndFollowsItsJumps) {
    Spawn(Square);
    PlaceAt({-15, 0, 1});
    ASSERT_TRUE(agent.SetDestination({15, 0, 1}));
    RunFrames(5);
    EXPECT_TRUE(IsNear(Position(), {-15, 0, 1}));
    EXPECT_NEAR(agent.DesiredVelocity().Length(), agent.Speed, 0.001f);
    // The straight way is 30. The house is spawned inactive, yet its box still bars the way: past
    // its corners, half a metre clear, the route is about 10.5 + 11 + 10.5 = 32.
    EXPECT_NEAR(SteerToTheEnd(), 32.5f, 1.5f);
    EXPECT_TRUE(IsNear(Position(), {15, 0, 1}, 0.2f));

    // A jump off the path, and into the air, is answered with a new route from there, without
    // another call to SetDestination.
    PlaceAt({-15, 3, 0});
    EXPECT_NEAR(agent.RemainingDistance(), 33.0f, 1.0f);
    agent.Stop();
    EXPECT_EQ(agent.DesiredVelocity(), Vector3::Zero);
    // Stop holds back the velocity but keeps the path: the next corner can still be read. Setting
    // a path gets the agent going again.
    EXPECT_NEAR(agent.SteeringTarget().x, -5.5f, 0.3f);
    ASSERT_TRUE(agent.SetPath(agent.CalculatePath({-15, 0, 10})));
    EXPECT_TRUE(IsNear(agent.DesiredVelocity(), Vector3::Forward * agent.Speed, 0.1f));
}

TEST_F(Agent, WalksItsObjectAndStopsShort) {
    Spawn(Square);
    PlaceAt({-15, 0, 0});
    agent.MovesTransform = true;
    agent.StoppingDistance = 2.0f;
    agent.SetDestination({15, 0, 0});
    world.RunFor(5.0);
    EXPECT_NEAR(agent.Velocity().Length(), agent.Speed, 0.2f);
    world.RunFor(6.0);
    EXPECT_NEAR(Vector3::Distance(Position(), {15, 0, 0}), 2.0f, 0.1f);
    EXPECT_EQ(agent.Velocity(), Vector3::Zero);
    // The last leg, from the corner of the house near (5.5, 5.5) to (15, 0), points about 0.87
    // eastward, and the walker has turned to face it.
    EXPECT_GT(agent.GetTransform().Forward().x, 0.8f);
}

TEST_F(Agent, GoesRoundACarvedObstacleWhileItIsInTheWay) {
    Spawn(Square);
    PlaceAt({-10, 0, -20});
    agent.SetDestination({10, 0, -20});
    EXPECT_NEAR(agent.RemainingDistance(), 20.0f, 0.1f) << "a body is no part of the mesh";

    // Turned by 90 degrees, the 12 m lie across the route, so the way round an end is at least 2 *
    // sqrt(10² + 6²), about 23.3. The new obstacle counts before any frame has run.
    SceneObject& bus = Spawn(R"({"position": [0, 1, -20], "rotation": [0, 90, 0],
                                 "components": {"NavigationObstacle": {"Size": [12, 2, 2]}}})");
    EXPECT_GT(agent.RemainingDistance(), 23.0f);
    bus.GetTransform().Move({20, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(agent.RemainingDistance(), 20.0f, 0.1f);

    // The obstacle now covers the agent itself: the mesh has no point within 0.5 of it, but a
    // route is still found.
    bus.GetTransform().SetPosition(Position());
    RunFrames(1);
    EXPECT_EQ(agent.Status(), PathStatus::Complete) << "it steps out from under the obstacle";
    EXPECT_FALSE(Navigation::FindNearest(Position(), 0.5f));
    bus.SetActive(false);
    EXPECT_TRUE(Navigation::FindNearest(Position(), 0.5f));
}

TEST_F(Agent, SeesWaterAhead) {
    Spawn(Square);
    PlaceAt({0, 0, 10});
    agent.SetDestination({0, 0, 22});
    EXPECT_EQ(agent.SampleAhead(5.0f).Area, NavigationArea::Ground);
    // The pond begins at z = 20 and the goal lies at 22. Looking further than the path goes ends
    // at the goal and is not a cut; with ground alone allowed, the sample stops at the shore.
    const PathSample anywhere = agent.SampleAhead(50.0f);
    EXPECT_EQ(anywhere.Area, NavigationArea::Water);
    EXPECT_FALSE(anywhere.IsCutShort);
    const PathSample dry = agent.SampleAhead(50.0f, MaskOf(NavigationArea::Ground));
    EXPECT_TRUE(dry.IsCutShort);
    EXPECT_NEAR(dry.Position.z, 20.0f, 0.5f);
}

TEST_F(Agent, WaitsForAMeshOutlivesItAndForgetsWhenDisabled) {
    PlaceAt({-15, 0, 0});
    // The call fails for want of a mesh, but the destination is kept, and a path appears once the
    // square is there.
    EXPECT_FALSE(agent.SetDestination({15, 0, 0}));
    EXPECT_EQ(agent.SteeringTarget(), Position());
    EXPECT_EQ(agent.DesiredVelocity(), Vector3::Zero);

    SceneObject& square = Spawn(Square);
    EXPECT_TRUE(agent.HasPath());
    square.SetActive(false);
    EXPECT_FALSE(agent.IsOnMesh());
    square.SetActive(true);
    EXPECT_TRUE(agent.HasPath());

    // Disabling drops the destination, unlike the loss of the mesh, so enabling again brings no
    // path back.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({15, 0, 0}));
    agent.SetEnabled(true);
    EXPECT_FALSE(agent.HasPath());
}

}  // namespace
}  // namespace Engine
