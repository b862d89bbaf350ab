/*
 * Tests what disturbs the camera for a while: effects such as kicks, dips and shakes, and trigger
 * volumes that change a setting or mode and later undo it. VolumeWith places one volume and a
 * target able to set it off, and StandInside then moves that target in or out and lets time run.
 * The tests read the outcome from the camera itself or from the settings store, mostly half-way
 * through an ease and again after its end.
 */
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/SpringEffects.h"
#include "game/camera/effects/TurningEffects.h"
#include "game/camera/events/CameraEvent.h"
#include "tests/support/CameraTest.h"
#include "tests/support/Near.h"

using namespace Engine;
using namespace Game::Cameras;

namespace {

class CameraEffectsTest : public CameraTest {
protected:
    template <class Effect>
    static Effect& Get() {
        // The tests count on Create handing back the same effect for the same type: values set
        // through one Get must still hold in the next, and in what is played later.
        return *EffectManager::Instance()->Create<Effect>();
    }

    /// A volume around the point (50, 0, 0), which the target can set off.
    static void VolumeWith(std::string_view eventFields) {
        // The box is 4 wide, so it reaches from x = 48 to 52, and a target at the origin is well
        // outside. Doubled braces are literal ones for fmt.
        Spawn(fmt::format(R"({{"position": [50, 0, 0], "components": {{
            "BoxCollider": {{"IsTrigger": true, "Size": [4, 4, 4]}}, "CameraEvent": {{{}}}}}}})",
                          eventFields));
        Manager().SetCameraTarget(Spawn(R"({"tag": "Player", "components": {
            "RigidBody": {"IsKinematic": true}, "SphereCollider": {}, "CameraTrigger": {}}})")
                                      .GetTransform());
    }

    void StandInside(bool isInside, float seconds) {
        // The move alone sets nothing off; the volume notices it while the world runs, so the time
        // must not be zero.
        Target().SetPosition({isInside ? 50.0f : 0.0f, 0.0f, 0.0f});
        world.RunFor(seconds);
    }
};

TEST_F(CameraEffectsTest, EveryEffectMovesTheViewAndLeavesItAsItWas) {
    Get<FireKick>().KickAngle = 3.0f;
    Get<SprintShake>().Length = 1.0f;
    Get<SprintShake>().FadeOut = 0.5f;
    for (const Effects::Type type : EnumValues<Effects::Type>()) {
        const Pose before = Eye().WorldPose();
        const Ref<CameraEffect> effect = EffectManager::Instance()->Create(type);
        float largestChange = 0.0f;
        // Plays the effect once and steps until it ends by itself. An effect that never stopped
        // playing would keep the loop going for ever.
        for (effect->Play(); effect->Playing();) {
            RunFrames(1);
            // A turn is measured by how far the tip of the forward vector moves, times ten, so
            // that an effect which only rotates the view also passes the threshold.
            largestChange = std::max({largestChange, Vector3::Distance(Eye().Position(), before.Position),
                                      Vector3::Distance(Eye().Forward(), before.Rotation * Vector3::Forward) * 10.0f});
        }
        RunFrames(2);
        EXPECT_GT(largestChange, 0.002f) << EnumName(type);
        EXPECT_TRUE(IsNear(Eye().Position(), before.Position, 0.01f)) << EnumName(type);
    }
}

TEST_F(CameraEffectsTest, ALandingDipsAsFarAsTheImpactAllowsAndHoldsStillInAPause) {
    const float height = Eye().Position().y;
    Fall& dip = Get<Fall>();
    dip.ImpactVelocity = 0.5f;
    dip.Play();
    RunFrames(8);
    EXPECT_NEAR(Eye().Position().y, height - 0.1f, 0.001f);

    Time::SetScale(0.0f);
    RunFrames(30);
    // With the time scale at zero, 30 frames must leave the dip exactly as deep as it was.
    EXPECT_NEAR(Eye().Position().y, height - 0.1f, 0.001f);
    Time::SetScale(1.0f);
}

TEST_F(CameraEffectsTest, ASpringSettlesEvenInSlowFramesOrWithoutMass) {
    for (const float mass : {0.0f, 0.5f}) {
        Spring spring;
        spring.Setup(mass, 1.0f, 120.0f, 12.0f);
        for (int frame = 0; frame < 20; ++frame) {
            // Steps of the longest frame are the hardest case for a stiff spring, where a simple
            // integration could swing ever wider. A mass of zero must not end in a division by
            // zero either.
            spring.Calculate(Time::LongestFrame);
        }
        EXPECT_NEAR(spring.Calculate(Time::LongestFrame), 0.0f, 0.001f) << mass;
    }
}

TEST_F(CameraEffectsTest, AKickReachesItsAngleAndReturnsEvenWithNoTimeToDoSo) {
    const float pitch = Pitch();
    FireKick& kick = Get<FireKick>();
    kick.KickAngle = 5.0f;
    kick.KickTime = 1.0f;
    kick.Play();
    RunFrames(11);
    // The kick lowers the pitch by the full 5 degrees by frame 11, and three more frames are
    // enough to bring it back.
    EXPECT_NEAR(Pitch(), pitch - 5.0f, 0.1f);
    RunFrames(3);
    EXPECT_NEAR(Pitch(), pitch, 0.01f);
}

TEST_F(CameraEffectsTest, AVolumeEasesAParameterAndRestoresItEvenAfterAQuickSecondVisit) {
    VolumeWith(R"("Type": "ConfigParam", "StringParam0": "FOV", "ConfigParamValueType": "Range",
                  "ConfigParamFloat": 80, "SmoothFloatParams": true, "SmoothTimeout": 1, "RestoreOnExit": true)");
    StandInside(true, 0.5f);
    // Half-way through the one-second ease from 60 to 80. The value moves by about 0.5 a frame
    // here, so 1.5 allows for some three frames.
    EXPECT_NEAR(Manager().ViewCamera->FieldOfView, 70.0f, 1.5f);
    StandInside(true, 0.6f);
    EXPECT_EQ(Manager().ViewCamera->FieldOfView, 80.0f);
    StandInside(false, 0.3f);
    StandInside(true, 0.3f);
    StandInside(false, 1.2f);
    // The second visit began while the undo was still easing. What comes back must be the 60 from
    // before the first visit, not the value met on the way.
    EXPECT_EQ(Manager().ViewCamera->FieldOfView, 60.0f);

    Manager().SetMode(Modes::Type::Shop);
    StandInside(true, 0.3f);
    StandInside(false, 0.3f);
}

TEST_F(CameraEffectsTest, AnUndoThatOverlapsTheChangeWaitsOneFrameWhileTheChangeEndsOnItsValue) {
    VolumeWith(R"("Type": "ConfigParam", "StringParam0": "FOV", "ConfigParamValueType": "Range",
                  "ConfigParamFloat": 80, "SmoothFloatParams": true, "SmoothTimeout": 1, "RestoreOnExit": true)");
    StandInside(true, 0.5f);
    Target().SetPosition({0.0f, 0.0f, 0.0f});
    List<float> fieldsOfView;
    // The target leaves half-way through the change, so 90 frames cover both the rest of the
    // change and the whole undo.
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        fieldsOfView.push_back(Store().GetFloat("Default", "FOV"));
    }
    const auto ends = std::ranges::find(fieldsOfView, 80.0f);
    ASSERT_NE(ends, fieldsOfView.end());
    EXPECT_LT(*(ends - 1), 80.0f);
    // One frame after reaching 80 the value is already below that of the frame before. An undo
    // starting afresh from 80 would hardly have moved in its first frame, so this one has been
    // running since the target left.
    EXPECT_LT(*(ends + 1), *(ends - 1));
    EXPECT_EQ(fieldsOfView.back(), 60.0f);
}

TEST_F(CameraEffectsTest, AVolumeUndoesItsChangeWhenLeftInAnotherModeByVanishingOrByAJump) {
    VolumeWith(R"("Type": "ConfigParam", "StringParam0": "FOV", "ConfigParamValueType": "Range",
                  "ConfigParamFloat": 80, "SmoothFloatParams": true, "SmoothTimeout": 1, "RestoreOnExit": true)");
    StandInside(true, 1.2f);
    // The volume changed the Default mode, so it must undo the change there although Fly is the
    // mode when the target leaves.
    Manager().SetMode(Modes::Type::Fly);
    StandInside(false, 1.2f);
    Manager().ResetCameraMode();
    EXPECT_EQ(Store().GetFloat("Default", "FOV"), 60.0f);

    StandInside(true, 1.2f);
    EXPECT_EQ(Store().GetFloat("Default", "FOV"), 80.0f);
    // Switching the target off inside the volume counts as leaving it.
    Target().GetObject().SetActive(false);
    world.RunFor(1.2f);
    EXPECT_EQ(Store().GetFloat("Default", "FOV"), 60.0f);

    // A teleport switches its body off, moves it and switches it on again far away, all before the frame ends.
    Target().GetObject().SetActive(true);
    StandInside(true, 1.2f);
    Target().GetObject().SetActive(false);
    Target().SetPosition({0.0f, 0.0f, 0.0f});
    Target().GetObject().SetActive(true);
    world.RunFor(1.2f);
    EXPECT_EQ(Store().GetFloat("Default", "FOV"), 60.0f);
}

TEST_F(CameraEffectsTest, AVolumeWithATimeOutRestoresByTheClockAlone) {
    VolumeWith(R"("Type": "ConfigMode", "StringParam0": "Aim", "RestoreOnTimeout": true, "RestoreTimeout": 2)");
    StandInside(true, 0.5f);
    StandInside(false, 1.3f);
    // 1.8 s after entering, the target has long left, but the two seconds are not over. At 2.2 s
    // they are.
    EXPECT_EQ(Store().GetCurrentMode(), "Aim");
    world.RunFor(0.4f);
    EXPECT_EQ(Store().GetCurrentMode(), "Default");
}

TEST_F(CameraEffectsTest, AModeVolumeEnteredInItsOwnModeSwitchesNothingYetUndoesToIt) {
    VolumeWith(R"("Type": "ConfigMode", "StringParam0": "Aim", "RestoreOnExit": true)");
    StandInside(true, 0.3f);
    EXPECT_EQ(Store().GetCurrentMode(), "Aim");
    StandInside(false, 0.3f);
    EXPECT_EQ(Store().GetCurrentMode(), "Default");

    Store().SetCameraMode("Aim");
    StandInside(true, 0.3f);
    EXPECT_EQ(Store().GetCurrentMode(), "Aim");
    Store().SetCameraMode("Crouch");
    StandInside(false, 0.3f);
    // The volume goes back to the mode it was entered in, Aim, and neither keeps Crouch nor falls
    // back to Default.
    EXPECT_EQ(Store().GetCurrentMode(), "Aim");
}

TEST_F(CameraEffectsTest, AnEaseAskedOfAVolumeFollowsTheSmoothstepAndEndsOnItsValue) {
    VolumeWith(R"("Type": "Effect")");
    // The volume serves only to run the ease; nobody enters it. Smoothstep gives 3 * 0.25 - 2 *
    // 0.125 = 0.5 at half time, so the value is then 75.
    FindInScene<CameraEvent>()->SmoothParam("Default", "FOV", 60.0f, 90.0f, 1.0f);
    world.RunFor(0.5f);
    EXPECT_NEAR(Store().GetFloat("Default", "FOV"), 75.0f, 1.5f);
    world.RunFor(0.6f);
    EXPECT_EQ(Store().GetFloat("Default", "FOV"), 90.0f);
}

TEST_F(CameraEffectsTest, AnEffectVolumePlaysNothingInASceneWithoutEffects) {
    Destroy(*EffectManager::Instance());
    // Gives the destruction time to take effect, which the assertion confirms before the volume is
    // tried.
    world.RunFor(0.1f);
    ASSERT_FALSE(EffectManager::Instance());
    VolumeWith(R"("Type": "Effect", "CameraEffect": "Stomp")");
    StandInside(true, 0.5f);
    StandInside(false, 0.5f);
}

}  // namespace
