/*
 * Checks that tweens, a rope, a guard against passing through walls and a tethered part leave
 * their objects where they belong. The cases move transforms directly and then advance the world
 * by physics steps, frames or seconds. Several let a step or two pass before the move, so that the
 * component has seen the starting position.
 */
#include "engine/effects/LineRenderer.h"
#include "engine/physics/RigidBody.h"
#include "game/character/movement/Tweener.h"
#include "game/character/player/TunnelGuard.h"
#include "game/character/powers/Rope.h"
#include "tests/support/GameTest.h"

using namespace Engine;

namespace Game::Character::HeroRigTests {

using HeroRigTest = GameTest;

TEST_F(HeroRigTest, ATweenEndsOnItsLastStepAndItsCallbackMayStartAnother) {
    Transform& moved = SceneObject::Create("Moved").GetTransform();
    Transform& doomed = SceneObject::Create("Doomed").GetTransform();
    Tweener& tweener = Make<Tweener>();
    // The callback adds a tween for the same transform while the tweener is still finishing the
    // first, so its bookkeeping has to allow additions at that point.
    tweener.MoveTo(moved, {0, 2, 0}, 0.2f, [&] { tweener.MoveTo(moved, {}, 0.04f); });
    tweener.MoveTo(doomed, Vector3::One, 0.1f, [] { ADD_FAILURE() << "the tween of a destroyed transform ended"; });
    Destroy(doomed.GetObject());
    moved.GetObject().SetActive(false);

    RunSteps(9);
    // A step takes 0.02 seconds, so 0.2 seconds are ten steps and the ninth stands at 2 * 9 / 10 =
    // 1.8. The tenth lands exactly on 2, and the callback's 0.04 seconds take two more.
    EXPECT_NEAR(moved.Position().y, 1.8f, 1e-4f);
    RunSteps(1);
    EXPECT_EQ(moved.Position().y, 2.0f);
    RunSteps(2);
    EXPECT_EQ(moved.Position().y, 0.0f);
}

TEST_F(HeroRigTest, TheRopeCoilsTightensAndStaysWhereItsTargetVanished) {
    SceneObject& object = Spawn(R"({"children": {"Hand": {},
        "Rope": {"components": {"LineRenderer": {}, "Rope": {"HookPlaceholder": "Hand"}}}}})");
    Rope& rope = *object.FindInChildren<Rope>();
    const LineRenderer& line = *object.FindInChildren<LineRenderer>();
    SceneObject& target = SceneObject::Create("Target");
    target.GetTransform().SetPosition({30, 0, 0});

    rope.ShootMovingTarget(target.GetTransform(), {}, 0.2f, 0.2f);
    ASSERT_GT(line.Points.Count(), 200);
    EXPECT_NEAR(line.Points[1].XY().Length(), 0.1f, 0.002f);

    // Moved after the shot, so the rope's end has to follow to 40. Once tight, the line has two
    // points in place of the more than 200 of its coil.
    target.GetTransform().SetPosition({0, 0, 40});
    world.RunFor(0.5);
    Destroy(target);
    RunFrames(3);
    ASSERT_EQ(line.Points.Count(), 2);
    EXPECT_NEAR(line.Points[1].z, 40.0f, 1e-3f);

    rope.ShootFail(Vector3::Up, 100.0f, 0.2f, 0.2f);
    world.RunFor(0.6);
    EXPECT_FALSE(rope.RopeEnabled());
    EXPECT_FALSE(line.IsEnabled());
}

TEST_F(HeroRigTest, TheTunnelGuardUndoesAStepThroughAWallButNoTeleport) {
    Spawn(R"({"layer": "Building", "position": [0, 0, 2], "components": {"BoxCollider": {"Size": [9, 9, 0.2]}}})");
    Transform& hero = Spawn(R"({"layer": "Character", "components": {"RigidBody": {"UsesGravity": false},
        "CapsuleCollider": {"Radius": 0.35}, "TunnelGuard": {"layerMask": "Building"}}})")
                          .GetTransform();
    RunSteps(1);
    // The wall fills z from 1.9 to 2.1, so this single move lands behind it, and the guard has to
    // put the hero back in front.
    hero.SetPosition({0, 0, 3});
    RunSteps(1);
    EXPECT_LT(hero.Position().z, 1.9f);

    // This move crosses the same wall, but over so great a distance that it counts as a teleport
    // and stands.
    hero.SetPosition({0, 0, 50});
    RunSteps(2);
    EXPECT_NEAR(hero.Position().z, 50.0f, 0.5f);
}

TEST_F(HeroRigTest, ALoosePartIsSnappedBackAlongItsTether) {
    SceneObject& owner = Spawn(R"({"components": {"RigidBody": {"IsKinematic": true}}, "children": {
        "Charm": {"position": [0, -1, 0],
            "components": {"RigidBody": {"UsesGravity": false}, "RigidBodySlowDown": {"MainRigidbody": ""}}}}})");
    Transform& charm = owner.GetTransform().Child(0);
    RunFrames(2);
    charm.SetPosition({2, 0, 0});
    RunFrames(2);
    // The part hung 1 below its owner, so the tether is 1 long. Pulled out to 2 along x, it comes
    // back to 1 in that same direction, not to its old place below.
    EXPECT_LT(Vector3::Distance(charm.Position(), Vector3::Right), 1e-3f);
}

}  // namespace Game::Character::HeroRigTests
