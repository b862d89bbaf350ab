/*
 * Runs the camera rig through its modes and checks the yaw, pitch and position that the view ends
 * up with. A case picks a target or mode through `Manager()`, lets game time pass and then reads
 * the eye, because blends and follow motion need frames before the view has settled. Expected
 * values come partly from `Store()`, so those checks follow the configuration and not fixed
 * numbers. Angles are in degrees, with yaw 0 looking along +z and yaw 90 along +x.
 */
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/modes/ThirdPersonCameraMode.h"
#include "game/camera/utilities/FreeCameras.h"
#include "tests/support/CameraTest.h"
#include "tests/support/Near.h"

using namespace Engine;
using namespace Game::Cameras;

namespace {

class CameraModesTest : public CameraTest {
protected:
    // Gravity is off, so the body keeps both its height and the given velocity for as long as a
    // case runs.
    static void FollowBodyMovingAt(Vector3 velocity) {
        SceneObject& body = Spawn(R"({"tag": "Player", "components": {"RigidBody": {"UsesGravity": false}}})");
        body.Find<RigidBody>()->SetVelocity(velocity);
        Manager().SetCameraTarget(body.GetTransform());
    }

    // Measures from the call of `SetMode` to the first callback, in whole frames. The loop gives
    // up after 3 seconds, so a blend that never ends fails the caller's comparison and does not
    // hang the run.
    float SecondsOfBlend(Modes::Type mode, bool fast) {
        struct Watcher : Object {
            int Ends = 0;
            void Note() { ++Ends; }
        } watcher;
        Manager().RegisterTransitionCallback(&watcher, &Watcher::Note);
        Manager().SetMode(mode, fast);
        const float start = Time::Now();
        while (watcher.Ends == 0 && Time::Now() < start + 3.0f) {
            RunFrames(1);
        }
        return Time::Now() - start;
    }
};

TEST_F(CameraModesTest, DraggingTurnsTheViewWithinItsLimitsAndItSwingsBackWhenLeftAloneIfAskedTo) {
    // The city's rig leaves the view where the player turned it; the mode can swing it back behind the target.
    for (const bool swingsBack : {false, true}) {
        SCOPED_TRACE(swingsBack);
        rig->FindInChildren<ThirdPersonCameraMode>()->AutoReset = swingsBack;
        // The first pass leaves the view at 45.8 and 80 degrees. Both passes expect the same drag
        // to end at the same yaw, so the second has to start from a freshly framed view.
        Manager().FrameTargetAtOnce();
        world.RunFor(1.0f);
        Look(0.1f, 0.0f);
        EXPECT_NEAR(Yaw(), 45.8f, 0.1f);
        // Ten times as long as the sideways drag, so that the pitch runs into its upper limit of
        // 80 degrees. The yaw must not change with it.
        Look(0.0f, -1.0f);
        EXPECT_NEAR(Pitch(), 80.0f, 0.1f);

        // One idle second is too short for the swing back, so both passes still expect the turned
        // view. After four, the pass with `AutoReset` must be within 6 degrees of its resting
        // angles.
        world.RunFor(1.0f);
        EXPECT_NEAR(Yaw(), 45.8f, 0.1f);
        world.RunFor(3.0f);
        EXPECT_NEAR(Yaw(), swingsBack ? 0.0f : 45.8f, swingsBack ? 6.0f : 0.1f);
        EXPECT_NEAR(Pitch(), swingsBack ? Store().GetFloat("DefaultYRotation") : 80.0f, swingsBack ? 6.0f : 0.1f);
    }
}

TEST_F(CameraModesTest, AWallAStepBehindLiftsTheViewOverHisHeadAndOneAtHisBackTakesItAlongTheWallToFaceHim) {
    const float restingPitch = Pitch();
    const CameraCollision& collision = *CameraCollision::Instance();
    const Vector3 head = Target().Position() + Vector3::Up * collision.GetHeadOffset();
    const float halfHeight = std::tan(Manager().ViewCamera->FieldOfView * Math::DegreesToRadians / 2.0f);
    // Tells whether the head lies in the lower half of the picture. At depth z that half reaches
    // down to z times `halfHeight`: with a field of view of 60 degrees the tangent is 0.577, so at
    // depth 2 the head may be up to 1.15 below the middle.
    const auto headInPicture = [&] {
        const Vector3 local = Eye().InverseTransformPoint(head);
        return local.z > 0.0f && local.y < 0.0f && local.y > -local.z * halfHeight;
    };
    // A step behind him, the lens climbs as far as it can while his helmet still shows below the middle of the
    // picture, to clear of it with the room of a step, and looks the way the player turned it.
    SceneObject& stepBehind = WallBehind(-0.6f);
    world.RunFor(1.0f);
    EXPECT_GE((Eye().Position() - head).Length(), 0.59f);
    EXPECT_GT(Eye().Position().y, head.y);
    EXPECT_TRUE(headInPicture());
    EXPECT_NEAR(Yaw(), 0.0f, 0.1f);
    // Gone the wall, it comes down to its resting view.
    Destroy(stepBehind);
    world.RunFor(2.0f);
    EXPECT_NEAR(Pitch(), restingPitch, 0.1f);

    // Right at his back, only a place high over his head clears his helmet, looking steeply down at his feet, and from
    // his head the picture would have nothing of him: the lens goes along the wall, on his side of it and level with
    // him, and the picture turns nearly across the way that the player turned it, to face him. Turned up, it looks up.
    SceneObject& atHisBack = WallBehind(-0.35f);
    world.RunFor(1.0f);
    EXPECT_GE((Eye().Position() - head).Length(), 1.5f);
    EXPECT_GT(Eye().Position().z, -0.35f);
    EXPECT_GT(std::abs(Yaw()), 45.0f);
    EXPECT_TRUE(headInPicture());
    // A positive drag lowers the pitch, the opposite of the -1 that reached 80 degrees in the test
    // above. The wall still stands here, so this shows that the player can turn the view while it
    // is pushed aside.
    Look(0.0f, 1.0f);
    RunFrames(1);
    EXPECT_LT(Pitch(), restingPitch - 10.0f);
    Destroy(atHisBack);
    world.RunFor(2.0f);
    // The drag outlasts the wall: the pitch settles at its lower limit and not at `restingPitch`,
    // as it did after the first wall.
    EXPECT_NEAR(Pitch(), Store().GetFloat("RotationYMin"), 0.1f);
}

TEST_F(CameraModesTest, ASwitchBlendsForNoLongerThanItsTimeEvenAfterAMovingTarget) {
    // At 20 metres a second the target covers 10 metres during the half-second blend. A blend that
    // ended on catching up with the target, and not on time, would overrun.
    FollowBodyMovingAt({0, 0, 20});
    EXPECT_NEAR(SecondsOfBlend(Modes::Type::ThirdPersonVehicle, true), 0.5f, 0.05f);
    EXPECT_NEAR(SecondsOfBlend(Modes::Type::ThirdPerson, false), 1.0f, 0.05f);
    EXPECT_THROW(Manager().SetMode(Modes::Type::RTS), Error);
}

TEST_F(CameraModesTest, ThePictureMovesEvenlyThoughSomeFramesHaveNoPhysicsStep) {
    FollowBodyMovingAt({0, 0, 30});
    for (const Modes::Type mode : {Modes::Type::ThirdPersonVehicle, Modes::Type::Fly, Modes::Type::ThirdPerson}) {
        Manager().SetMode(mode);
        // Lets the blend finish first, since its own motion would add to the distance covered in a
        // frame.
        world.RunFor(4.0f);
        for (int frame = 0; frame < 12; ++frame) {
            const Vector3 before = Manager().ViewCamera->ShownView().Position;
            RunFrames(1);
            // 30 metres a second at 60 frames a second is 0.5 metres a frame. Following the raw
            // physics position would show uneven moves instead, with none at all in a frame
            // without a step.
            EXPECT_TRUE(IsNear(Manager().ViewCamera->ShownView().Position - before, {0, 0, 0.5f}, 0.005f))
                << EnumName(mode) << ", frame " << frame;
        }
    }
}

TEST_F(CameraModesTest, TheVehicleCameraIgnoresDragsAndStandsTwiceAsFarBackAtSpeed) {
    FollowBodyMovingAt({0, 0, 34});
    Manager().SetMode(Modes::Type::ThirdPersonVehicle);
    world.RunFor(3.0f);
    Look(0.1f, 0.1f);
    EXPECT_NEAR(Yaw(), 0.0f, 0.01f);
    const float rise = Eye().Position().y - Store().GetVector3("TargetOffset").y;
    // The eye stands above the offset point by its distance times the sine of the pitch, so
    // dividing the rise by the sine gives the distance back. A rise of 3 at 30 degrees, for
    // example, means 6 metres.
    EXPECT_NEAR(rise / Math::Sin(Pitch()), 2.0f * Store().GetFloat("Distance"), 0.05f);
}

TEST_F(CameraModesTest, TheFlyCameraTurnsAlongAFastFlightOnlyAndSurvivesAFallStraightDown) {
    // 4 metres a second is too slow to turn the view, 8 turns it along +x, and a fall straight
    // down has no heading to turn to, so the yaw stays at 0.
    const std::pair<Vector3, float> yawsByVelocity[] = {{{4, 0, 0}, 0.0f}, {{8, 0, 0}, 90.0f}, {{0, -30, 0}, 0.0f}};
    for (const auto& [velocity, yaw] : yawsByVelocity) {
        Manager().ResetCameraMode();
        FollowBodyMovingAt(velocity);
        Manager().SetMode(Modes::Type::Fly);
        world.RunFor(6.0f);
        EXPECT_NEAR(Yaw(), yaw, 1.0f) << velocity.x;
        EXPECT_LE(Pitch(), 80.1f);
    }
}

TEST_F(CameraModesTest, TheDeathCameraCirclesFromAbove) {
    Manager().SetMode(Modes::Type::Dead);
    world.RunFor(1.5f);
    const float yaw = Yaw();
    RunFrames(60);
    EXPECT_NEAR(Pitch(), 50.0f, 0.01f);
    // 60 frames are one second, in which the camera circles by half a radian, about 28.6 degrees.
    // `DeltaAngle` keeps the difference right when the yaw wraps round in between.
    EXPECT_NEAR(Math::DeltaAngle(yaw, Yaw()), 0.5f * Math::RadiansToDegrees, 0.1f);
}

TEST_F(CameraModesTest, TheFirstPersonCameraHidesItsTargetUntilItIsLeft) {
    const MeshRenderer& body = Target().GetObject().Add<MeshRenderer>();
    Manager().SetMode(Modes::Type::FPS);
    world.RunFor(1.2f);
    EXPECT_FALSE(body.IsEnabled());
    EXPECT_TRUE(IsNear(Eye().Position(), Target().Position() + Store().GetVector3("TargetOffset"), 0.05f));
    // No frame runs between this call and the next check, so the renderer has to be back on as
    // soon as the mode is left.
    Manager().ResetCameraMode();
    EXPECT_TRUE(body.IsEnabled());
}

TEST_F(CameraModesTest, ZerosInTheConfigurationDoNoHarmEvenInAPause) {
    Store().SetFloat("Aim", "Distance", 0.0f);
    Store().SetVector3("Aim", "TargetOffset", {0.0f, 1.6f, 0.0f});
    Store().Transitions["Aim"] = 0.0f;
    // With time stopped and a transition of zero seconds, a blend worked out as elapsed over total
    // time would be 0 / 0. A NaN reaching the eye's position would fail the last check, as no
    // comparison with NaN holds.
    Time::SetScale(0.0f);
    RunFrames(1);
    Store().SetCameraMode("Aim");
    RunFrames(2);
    Time::SetScale(1.0f);
    world.RunFor(1.0f);
    const float nearest = CameraCollision::Instance()->Find<Config>()->GetFloat("MinDistance");
    // The configured distance is 0, yet the eye keeps the collision's `MinDistance` from the
    // offset point.
    EXPECT_NEAR(Vector3::Distance(Eye().Position(), {0.0f, 1.6f, 0.0f}), nearest, 0.01f);
}

TEST_F(CameraModesTest, ATargetInsideTheDeadZoneDoesNotMoveTheCamera) {
    Store().SetVector2("Default", "DeadZone", {1.0f, 2.0f});
    Store().SetVector3("Default", "TargetOffset", {});
    world.RunFor(1.0f);
    const float start = Eye().Position().x;
    Target().SetPosition({0.9f, 0, 0});
    world.RunFor(1.0f);
    EXPECT_NEAR(Eye().Position().x, start, 0.01f);
    // The zone reaches 1 metre to the side, so 0.9 left the camera alone, while 3 drags it along
    // by the 2 metres beyond the edge.
    Target().SetPosition({3, 0, 0});
    world.RunFor(1.0f);
    EXPECT_NEAR(Eye().Position().x, start + 2.0f, 0.01f);
}

TEST_F(CameraModesTest, TheShopCameraClosesInOnAPointTwoMetresToTheLeftThatFacesItsTarget) {
    Target().SetPosition({0.0f, 1.0f, 4.0f});
    Manager().SetMode(Modes::Type::Shop);
    world.RunFor(10.0f);
    EXPECT_TRUE(IsNear(Eye().Position(), {-2.0f, 1.0f, 4.0f}, 0.05f));
    EXPECT_NEAR(Yaw(), 90.0f, 0.5f);
}

TEST_F(CameraModesTest, TheCameraSwitchShowsOneObjectAtATimeAndWrapsRound) {
    SceneObject& holder = Spawn(R"({
        "components": {"CameraSwitch": {"objects": ["Street", "Roof", "Sky"], "text": "Name"}},
        "children": {"Street": {}, "Roof": {}, "Sky": {}, "Name": {"components": {"Label": {}}}}})");
    const Label& name = *holder.FindInChildren<Label>();
    EXPECT_EQ(name.Text(), "Street");
    CameraSwitch& cameras = *holder.Find<CameraSwitch>();
    // Starts with the second object because the first is shown from the outset; the third call has
    // to wrap round to it.
    for (const char* shown : {"Roof", "Sky", "Street"}) {
        cameras.NextCamera();
        EXPECT_EQ(name.Text(), shown);
        for (const Ref<SceneObject>& object : cameras.objects) {
            EXPECT_EQ(object->IsActive(), object->Name() == shown) << shown;
        }
    }
}

TEST_F(CameraModesTest, TheTalksViewStepsAsideUntilHeHidesNoneOfWhomHeTalksToUpToItsWidest) {
    SceneObject& hero = Spawn(R"({"tag": "Player", "layer": "Character",
        "components": {"CapsuleCollider": {"Radius": 0.3, "Height": 1.8, "Center": [0, 0.9, 0]}}})");
    SceneObject& speaker = Spawn(R"({"layer": "Character",
        "components": {"CapsuleCollider": {"Radius": 0.3, "Height": 1.7, "Center": [0, 0.85, 0]}}})");
    Manager().SetCameraTarget(hero.GetTransform());
    world.RunFor(1.0f);
    // Sweeps a capsule of radius 0.2 from the eye to three heights on the speaker. The speaker's
    // own collider may overlap it too, so the result is searched for the hero's.
    const auto isHeroInTheWay = [&] {
        return std::ranges::any_of(std::array{1.7f, 1.3f, 0.9f}, [&](float height) {
            const Vector3 point = speaker.GetTransform().Position() + Vector3::Up * height;
            return Physics::OverlapCapsule(Eye().Position(), point, 0.2f, Triggers::Ignore)
                       .FindIf([&](const Ref<Collider>& body) { return &body->GetObject() == &hero; }) != nullptr;
        });
    };
    // Metres ahead of him, and radians aside of her bearing: two thirds of a metre off only the widest step clears her.
    const std::pair<float, float> asidesByDistance[] = {{2.5f, 0.3f}, {1.0f, 0.6f}, {0.67f, 0.9f}};
    for (const auto& [distance, aside] : asidesByDistance) {
        speaker.GetTransform().SetPosition({0.0f, 0.0f, distance});
        Manager().FrameTargetAtOnce(std::nullopt, speaker.GetTransform());
        // No frame runs after the framing, so the step aside must be complete within that call.
        // The speaker is straight ahead at yaw 0, which makes the yaw the step itself: 0.3 radians
        // aside reads as -17.2 degrees.
        EXPECT_NEAR(Yaw() * Math::DegreesToRadians, -aside, 0.001f) << distance;
        EXPECT_FALSE(isHeroInTheWay()) << distance;
    }
}

}  // namespace
