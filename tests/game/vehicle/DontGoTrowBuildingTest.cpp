/*
 * Puts a hero inside a trigger box and checks that he is moved to open ground nearby, or left
 * where he is without any, the ground being spawned first because the shared helper already plays
 * the two steps.
 */
#include "tests/support/GameTest.h"

using namespace Engine;

namespace Game {
namespace {

class DontGoTrowBuildingTest : public GameTest {
protected:
    /// Where a hero ends up who finds himself inside the building.
    Vector3 Trespass() {
        Spawn(R"({"components": {"BoxCollider": {"IsTrigger": true}, "DontGoTrowBuilding": {}}})");
        SceneObject& hero = Spawn(R"({"tag": "Player", "layer": "Character", "position": [0, 0.2, 0],
                                      "components": {"RigidBody": {"UsesGravity": false}, "SphereCollider": {}}})");
        RunSteps(2);
        return hero.GetTransform().Position();
    }
};

TEST_F(DontGoTrowBuildingTest, PutsTheHeroAboveOpenGroundNearby) {
    Spawn(R"({"layer": "Terrain", "position": [0, -3.5, 0], "components": {"BoxCollider": {"Size": [50, 1, 50]}}})");
    const Vector3 position = Trespass();
    // The ground's top is at -3.5 + 0.5 = -3, so he ends one unit above it.
    EXPECT_NEAR(position.y, -2.0f, 0.01f);
    EXPECT_GE(position.XZ().Length(), 5.0f);
}

TEST_F(DontGoTrowBuildingTest, LeavesHimWhereHeIsWhenThereIsNoGround) {
    EXPECT_EQ(Trespass(), (Vector3{0.0f, 0.2f, 0.0f}));
}

}  // namespace
}  // namespace Game
