/*
 * Drives animators through graphs and clips written as JSON text, then checks the poses,
 * velocities and events that come out. The fixture provides one set of clips, spawns a small
 * hierarchy with an animator and a listener, and the tests alternate between setting parameters,
 * running frames and reading results. The expected numbers rest on a frame of 1/60 s and a physics
 * step of 0.02 s, so 30 frames are half a second. Clips mostly hold constant or linear values,
 * which lets a blend weight or a playing time be read straight off a bone's height.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <functional>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Assets.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Notes the events that reach it, and has members for clips to drive.
class ClipListener final : public Component {
public:
    // The quoted names are what the JSON clips use: tracks reach the fields as
    // "ClipListener.Size.y" or "ClipListener.Shown", and events call "Hear" and "Vanish". Renaming
    // one here means changing the clip texts too.
    static void Describe(TypeBuilder<ClipListener>& type) {
        type.Field("Size", &ClipListener::Size);
        type.Field("Shown", &ClipListener::Shown);
        type.Method("Hear", [](ClipListener& self, std::string word) { self.Heard.push_back(word); });
        // Switches off the whole object from inside an event, so the animator has to cope with its
        // own object going inactive while it is still working through a clip's events.
        type.Method("Vanish", [](ClipListener& self) { self.GetObject().SetActive(false); });
    }

    // Starts at 1 rather than 0 so that a track on y alone can be shown to leave x as it was.
    Vector2 Size{1, 1};
    bool Shown = false;
    List<std::string> Heard;
};
REGISTER_CLASS(ClipListener);

/// Tells the listener how often this very copy has been entered.
class EntryCounter final : public StateBehaviour {
public:
    // The count is raised before it is written, so the first entry reads "enter 1". Two animators
    // sharing one behaviour would make the second one's first entry continue the first one's
    // count.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) override {
        animator.Find<ClipListener>()->Heard.push_back(fmt::format("enter {}", ++entries));
    }

    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override {
        animator.Find<ClipListener>()->Heard.push_back("exit " + state.Name.Text());
    }

private:
    int entries = 0;
};
REGISTER_CLASS(EntryCounter);

// A key is a time followed by its values, so [1, 0, 6] in "Lift" means y = 6 at one second. "Low"
// and "High" hold y at 1 and 3, so a height of 2 means an even blend. "Rise" and "Slide" climb one
// unit per second for ten seconds, which makes height equal to playing time. "MarkedLoop" takes
// its length and events from "Marked" and adds only the loop.
constexpr std::string_view TestClips = R"({"class": "AnimationClip", "assets": {
    "Low": {"Loop": true, "Tracks": [{"Path": "Arm", "Property": "Position", "Keys": [[0, 0, 1, 0]]}]},
    "High": {"Loop": true, "Tracks": [{"Path": "Arm", "Property": "Position", "Keys": [[0, 0, 3, 0]]}]},
    "Lift": {"Tracks": [{"Path": "Arm", "Property": "Position", "Easing": "Linear", "Keys": [[0, 0, 0], [1, 0, 6]]}]},
    "Rise": {"Length": 10, "Loop": true, "Tracks": [{"Path": "metarig/hips", "Property": "Position", "Easing": "Linear",
        "Keys": [[0, 0, 0], [10, 0, 10]]}]},
    "Slide": {"Length": 10, "Loop": true, "Tracks": [{"Path": "panel/hips", "Property": "Position", "Easing": "Linear",
        "Keys": [[0, 0, 0], [10, 0, 10]]}]},
    "Marked": {"Length": 0.5, "Events": [[0, "Hear", "start"], [0.25, "Hear", "middle"], [0.5, "Hear", "end"]]},
    "MarkedLoop": {"extends": "#Marked", "Loop": true},
    "Still": {"Length": 3, "Loop": true},
    "Walk": {"Loop": true, "Velocity": [0, 0, 2]},
    "Arc": {"Length": 0.5, "Loop": true, "Tracks": [{"Property": "RootMotion", "Keys": [[0, 0], [0.5, 0, 1, 2, 90]]}]}
}})";

class AnimatorTest : public WorldTest {
protected:
    // Must come before a test spawns anything, because the graphs refer to these clips as
    // "Clips#Low" and the like, and an unknown clip makes the spawn throw.
    void SetUp() override { Content::Provide("Clips", TestClips); }

    // Hands out the shared asset, not a copy, so tests may compare addresses with what an animator
    // reports. Editing the result directly would reach the other users of the clip.
    static AnimationClip& Clip(std::string_view name) {
        return Assets::Load<AnimationClip>(fmt::format("Clips#{}", name));
    }

    // The text given is pasted between the braces of the Animator component, so it must be a list
    // of JSON members without outer braces. Doubled braces are how fmt writes a single one. The
    // arm lies at Body/Arm, yet the clips' plain path "Arm" finds it.
    static Animator& SpawnAnimator(std::string_view fields) {
        return *Spawn(fmt::format(R"({{"components": {{"Animator": {{{}}}, "ClipListener": {{}}}},
            "children": {{"Body": {{"children": {{"Arm": {{"children": {{"Hand": {{}}}}}}}}}}}}}})",
                                  fields))
                    .Find<Animator>();
    }

    static Animator& SpawnGraph(std::string_view graphFields) {
        return SpawnAnimator(fmt::format(R"("Graph": {{{}}})", graphFields));
    }

    /// "Idle" plays the first motion and "Busy" the second, while "Busy" is set.
    static Animator& SpawnSwitch(std::string_view idle, std::string_view busy) {
        // The order of the transitions matters. While "Busy" is set the first one matches and
        // holds the state, even when it is already playing; the second has no condition and would
        // otherwise pull the animator back to "Idle".
        return SpawnGraph(fmt::format(R"("Bools": ["Busy"], "Layers": [{{
            "States": [{{"Name": "Idle", "Motion": "Clips#{}"}}, {{"Name": "Busy", "Motion": "Clips#{}"}}],
            "Transitions": [{{"To": "Busy", "When": "Busy", "Fade": 0.5}}, {{"To": "Idle", "Fade": 0.5}}]}}])",
                                      idle, busy));
    }

    // The name must exist below the animator, since the result is dereferenced without a check.
    static Transform& Part(Animator& animator, std::string_view name) {
        return *animator.GetTransform().FindDescendant(name);
    }

    static float ArmHeight(Animator& animator) { return Part(animator, "Arm").LocalPosition().y; }
    // Empties the list as it reads it, so a second call reports only what arrived since the first.
    static List<std::string> Heard(Animator& animator) {
        return std::exchange(animator.Find<ClipListener>()->Heard, {});
    }
};

TEST_F(AnimatorTest, FadesBetweenStatesAndTurnsBackHalfwayWithoutAJump) {
    Animator& animator = SpawnSwitch("Low", "High");
    RunFrames(1);
    animator.SetBool("Busy", true);
    // 15 frames are 0.25 s, half of the 0.5 s fade, so the arm is midway between 1 and 3.
    RunFrames(15);
    EXPECT_TRUE(animator.IsInState("Busy"));
    EXPECT_NEAR(ArmHeight(animator), 2.0f, 1e-3f);

    animator.SetBool("Busy", false);
    RunFrames(15);
    // The way back starts from the blended height of 2, not from 3. Half of the new fade covers
    // half the distance to 1, which gives 1.5; a restart from the full "High" pose would show 2.
    EXPECT_NEAR(ArmHeight(animator), 1.5f, 1e-3f);
    RunFrames(16);
    EXPECT_NEAR(ArmHeight(animator), 1.0f, 1e-5f);
}

// "Lift" lasts one second, so times within "Wave" can be counted as frames out of 60. The urgent
// transition is listed first and also clears "Wave", otherwise the waiting trigger would be free
// to pull the animator out of "Duck", which has no hold.
TEST_F(AnimatorTest, ATriggerWaitsOutAHoldUnlessItsTransitionIsUrgent) {
    Animator& animator = SpawnGraph(R"("Triggers": ["Wave", "Duck"], "Layers": [{
        "States": [{"Name": "Idle"}, {"Name": "Wave", "Motion": "Clips#Lift", "Hold": 0.5}, {"Name": "Duck"}],
        "Transitions": [{"To": "Duck", "When": "Duck", "Urgent": true, "Clears": ["Wave"]},
                        {"To": "Wave", "When": "Wave", "Restart": true},
                        {"From": ["Wave"], "To": "Idle", "After": 1}]}])");
    animator.SetTrigger("Wave");
    RunFrames(10);
    animator.SetTrigger("Wave");
    RunFrames(15);
    // 25 frames in, the state is at about 0.42, short of its hold of 0.5, so the trigger is kept
    // instead of being used or lost.
    EXPECT_TRUE(animator.GetBool("Wave"));
    RunFrames(10);
    EXPECT_FALSE(animator.GetBool("Wave"));
    // The hold ends after some 30 of the 35 frames. The waiting trigger is then used up and "Wave"
    // starts over, leaving about 5/60 = 0.08 on the clock.
    EXPECT_LT(animator.CurrentState().NormalizedTime, 0.1f);

    RunFrames(50);
    // Counted from the restart this is about frame 55 of 60, and ten more frames pass the end,
    // where "After": 1 lets the state go.
    EXPECT_TRUE(animator.IsInState("Wave"));
    RunFrames(10);
    EXPECT_TRUE(animator.IsInState("Idle"));

    animator.SetTrigger("Wave");
    RunFrames(1);
    animator.SetTrigger("Wave");
    animator.SetTrigger("Duck");
    RunFrames(5);
    EXPECT_TRUE(animator.IsInState("Duck"));
}

TEST_F(AnimatorTest, BlendsOnAPlaneAndFollowsADampedParameter) {
    Animator& animator = SpawnGraph(R"("Floats": ["X", "Y"], "Layers": [{"States": [{"Name": "Blend", "Motion": {
        "class": "BlendTree", "By": "X", "AndBy": "Y", "Children": [
            [0, 0, "Clips#Low"], [1, 0, "Clips#High"], [0, 1, "Clips#Walk"]]}}]}])");
    // Between points the weights are shared: X = 0.25 gives 0.75 * 1 + 0.25 * 3 = 1.5. Halfway to
    // "Walk" the height is 0.5, because that clip has no arm track and contributes the rest height
    // of 0, and the speed is half of 2. Points outside the triangle, such as (5, 0) and (-1, 3),
    // fall back on its edge instead of extrapolating.
    const struct {
        float X, Y, Height, Speed;
    } cases[] = {{0, 0, 1, 0}, {0.25f, 0, 1.5f, 0}, {5, 0, 3, 0}, {0, 0.5f, 0.5f, 1}, {-1, 3, 0, 2}};
    for (const auto& row : cases) {
        animator.SetFloat("X", row.X);
        animator.SetFloat("Y", row.Y);
        RunFrames(1);
        EXPECT_NEAR(ArmHeight(animator), row.Height, 1e-4f) << row.X << ", " << row.Y;
        EXPECT_NEAR(animator.Velocity().z, row.Speed, 1e-3f) << row.X << ", " << row.Y;
    }

    // X still holds -1 from the last row. With a damping time of 0.1 and a step of 0.1 the
    // remaining distance shrinks by a factor of e, so the value is -0.37 at once, without running
    // a frame.
    animator.SetFloat("X", 0.0f, 0.1f, 0.1f);
    EXPECT_NEAR(animator.GetFloat("X"), -std::exp(-1.0f), 1e-5f);
}

TEST_F(AnimatorTest, ALongIdleAtItsOwnPaceDoesNotSlowTheFirstSteps) {
    Animator& animator = SpawnGraph(R"("Floats": ["Forward"], "Defaults": {"Forward": 0.5}, "Layers": [{"States": [
        {"Name": "Move", "Motion": {"class": "BlendTree", "By": "Forward", "Children": [
            {"At": 0, "Motion": "Clips#Still", "OwnPace": true}, {"At": 1, "Motion": "Clips#Walk"}]}}]}])");
    // 90 frames are 1.5 s, and 1.5 cycles are expected, so the blend keeps the one-second cycle of
    // "Walk". The three-second "Still" has half the weight but no say in the pace, while the
    // velocity is still halved from 2 to 1.
    RunFrames(90);
    EXPECT_NEAR(animator.Velocity().z, 1.0f, 1e-3f);
    EXPECT_NEAR(animator.CurrentState().NormalizedTime, 1.5f, 1e-3f);
}

TEST_F(AnimatorTest, RootMotionIsTheClipsWithHeightAndTurnOverSeveralCycles) {
    Animator& animator = SpawnAnimator(R"("Clip": "Clips#Arc", "ApplyRootMotion": true)");
    // Frames of 1/14 s end in the middle of the clip's cycles.
    for (int frame = 0; frame < 21; ++frame) {
        world.RunFrame(1.0 / 14.0);
    }
    // 21 frames of 1/14 s make three cycles of 0.5 s, each going 2 ahead and 1 up and then turned
    // by 90 degrees. The ends of the cycles are (0, 1, 2), (2, 2, 2) and (2, 3, 0), and a turn of
    // 270 degrees faces left.
    EXPECT_TRUE(IsNear(animator.GetTransform().Position(), {2, 3, 0}, 2e-3f));
    EXPECT_TRUE(IsNear(animator.GetTransform().Forward(), Vector3::Left, 1e-3f));
}

TEST_F(AnimatorTest, RootMotionDrivesABodyUnlessSomebodyListens) {
    Animator& animator = SpawnAnimator(R"("Clip": "Clips#Walk", "ApplyRootMotion": true, "Clock": "PhysicsStep")");
    RigidBody& body = animator.GetObject().Add<RigidBody>();
    animator.GetTransform().SetEulerAngles({0, 90, 0});
    RunSteps(10);
    // The clip's 2 units per second ahead become x after the turn by 90 degrees. The vertical
    // speed is gravity's after ten steps, 0.2 s, so root motion must not overwrite it.
    EXPECT_TRUE(IsNear(body.Velocity(), {2, -9.81f * 0.2f, 0}, 0.01f));

    Vector3 handedOver;
    // Once a listener is connected, the animator hands the motion over and leaves the body alone.
    animator.RootMotionReady.Connect([&] { handedOver += animator.DeltaPosition(); });
    // Clears the speed the earlier steps gave the body; otherwise the final check on x could not
    // tell old motion from new.
    body.SetVelocity({});
    RunSteps(50);
    // 50 steps are one second, so the deltas add up to 2. They hold the clip's motion alone,
    // without the fall.
    EXPECT_TRUE(IsNear(handedOver, {2, 0, 0}, 1e-3f));
    EXPECT_EQ(body.Velocity().x, 0.0f);
}

// A physics step of 0.02 s is longer than a frame, so showing raw steps would give frames with no
// movement and others with 0.12. Expecting 0.1 in each frame requires the pose to be interpolated
// between steps. The first three frames give it steps to work with.
TEST_F(AnimatorTest, ASteppedAnimatorMovesEvenlyInEveryFrame) {
    Animator& animator = SpawnAnimator(R"("Clip": "Clips#Lift", "Clock": "PhysicsStep")");
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = ArmHeight(animator);
        RunFrames(1);
        EXPECT_NEAR(ArmHeight(animator) - before, 0.1f, 2e-3f);
    }
}

TEST_F(AnimatorTest, EventsFireOnceAcrossFadesAndAtBothEndsAndReachDisabledComponents) {
    Animator& animator = SpawnSwitch("Low", "Marked");
    animator.Find<ClipListener>()->SetEnabled(false);
    RunFrames(1);
    animator.SetBool("Busy", true);
    RunFrames(10);
    animator.SetBool("Busy", false);
    RunFrames(120);
    // "Busy" is left after 10 frames, before "middle" at frame 15 and "end" at frame 30. Both
    // still arrive because the clip plays on during its 0.5 s fade out, and the long run
    // afterwards shows that nothing is repeated.
    EXPECT_THAT(Heard(animator), ElementsAre("start", "middle", "end"));

    Animator& looping = SpawnAnimator(R"("Clip": "Clips#MarkedLoop")");
    RunFrames(50);
    // 50 frames are 0.83 s, one full cycle of 0.5 s and part of the next. At the seam both the
    // event at the end and the one at the start must fire.
    EXPECT_THAT(Heard(looping), ElementsAre("start", "middle", "end", "start", "middle"));
}

TEST_F(AnimatorTest, ANegativeSpeedPlaysFromTheEnd) {
    Animator& animator = SpawnGraph(R"("Floats": ["Pace"], "Layers": [{"States": [
        {"Name": "Fold", "Motion": "Clips#Marked", "SpeedBy": "Pace"}]}])");
    animator.SetFloat("Pace", -2.0f);
    // At double speed the 0.5 s clip takes 15 frames. Playing backwards starts from the end, so
    // the events come in reverse order and the one at time 0 is still reached.
    RunFrames(16);
    EXPECT_THAT(Heard(animator), ElementsAre("end", "middle", "start"));
}

// "Marked" is one asset used by two animators here, one adding an event and the other removing
// them. If either edit touched the asset itself, the other animator's list would be wrong.
TEST_F(AnimatorTest, OverridesAndAddedEventsBelongToOneAnimator) {
    Animator& plain = SpawnSwitch("Low", "High");
    Animator& edited = SpawnSwitch("Low", "High");
    edited.OverrideClip("Low", Clip("Marked"));
    edited.AddClipEvent(Clip("Marked"), {0.1f, "Hear", "added"});
    Animator& stripped = SpawnAnimator(R"("Clip": "Clips#Marked")");
    stripped.RemoveClipEvents(Clip("Marked"), "Hear");
    RunFrames(40);

    EXPECT_THAT(Heard(edited), ElementsAre("start", "added", "middle", "end"));
    EXPECT_EQ(edited.CurrentState().Length, 0.5f);
    // The replacement takes the place of the clip it stands in for, and the rest of the list keeps
    // its order.
    EXPECT_THAT(edited.Clips(), ElementsAre(&Clip("Marked"), &Clip("High")));
    EXPECT_THAT(Heard(stripped), testing::IsEmpty());
    EXPECT_EQ(plain.CurrentClip(), &Clip("Low"));
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehavioursAndAChoiceIsEnteredOnlyOnItsValues) {
    Animator& first = SpawnGraph(R"("Ints": ["Blow"], "Layers": [{
        "States": [{"Name": "Idle"}, {"Name": "Strike", "Behaviours": [{"class": "EntryCounter"}], "Motion": {
            "class": "MotionChoice", "Options": [["Blow == 1", "Clips#Low"], ["Blow == 2", "Clips#High"]]}}],
        "Transitions": [{"To": "Strike"}, {"To": "Idle"}]}])");
    // Copied before the first animator has run, so both start without any entries. The copy's
    // "Blow" keeps its default through the loop below, which matches no option.
    Animator& second = Instantiate(first);
    for (const int blow : {-1, 1, 1, 2, 7}) {
        first.SetInt("Blow", blow);
        RunFrames(1);
    }
    // -1 matches no option, so "Strike" is not entered. The repeated 1 brings no second entry but
    // the change to 2 does, and 7 matches nothing, so the unconditional transition leads back to
    // "Idle".
    EXPECT_THAT(Heard(first), ElementsAre("enter 1", "exit Strike", "enter 2", "exit Strike"));

    second.SetInt("Blow", 2);
    RunFrames(1);
    EXPECT_THAT(Heard(second), ElementsAre("enter 1"));
}

// The lower layer turns the body to 60 degrees. The upper one wants 20 for the body and 10 more
// for the arm, an aim of 30, but its mask covers only the arm.
TEST_F(AnimatorTest, AMaskedLayerKeepsItsAimOverTurnedHipsAndTakesTheWholeBodyWhenLifted) {
    Animator& animator = SpawnGraph(R"("Bools": ["Moving"], "Defaults": {"Moving": 1}, "Layers": [
        {"States": [{"Name": "Sidestep", "Motion": {"class": "AnimationClip", "Loop": true, "Velocity": [3, 0, 0],
            "Tracks": [["Body", "Euler", [[0, 0, 60]]]]}}]},
        {"Mask": ["Arm"], "MaskWhen": "Moving", "States": [{"Name": "Aim", "Motion": {"class": "AnimationClip",
            "Tracks": [["Body", "Euler", [[0, 0, 20]]], ["Body/Arm", "Euler", [[0, 0, 10]]]]}}]}])");
    RunFrames(1);
    EXPECT_NEAR(Part(animator, "Body").EulerAngles().y, 60.0f, 0.01f);
    // Copying the arm's local 10 degrees onto the turned body would give 70. The masked layer
    // instead keeps the direction its own full pose would have, 20 + 10.
    EXPECT_NEAR(Part(animator, "Arm").EulerAngles().y, 30.0f, 0.01f);
    EXPECT_NEAR(animator.Velocity().x, 3.0f, 0.01f);

    animator.SetBool("Moving", false);
    RunFrames(20);
    // With the mask lifted the upper layer drives the body too, and its clip has no velocity, so
    // the sidestep fades out along with the turn. 20 frames leave time for that change.
    EXPECT_NEAR(Part(animator, "Body").EulerAngles().y, 20.0f, 0.01f);
    EXPECT_NEAR(Part(animator, "Arm").EulerAngles().y, 30.0f, 0.01f);
    EXPECT_NEAR(animator.Velocity().x, 0.0f, 0.01f);
}

TEST_F(AnimatorTest, APersonFarFromTheMainCameraIsPosedLessOftenWhileHisClipRunsOn) {
    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {"FieldOfView": 60}}})");
    struct Row {
        const char* rig;
        const char* clip;
        float distance;
        int framesPerPose;
    };
    // Only a person's pose is spared; what has no skeleton, such as a panel or a door, is posed in every frame. One
    // behind the camera, beyond the reach of his shadow, is posed as seldom as the farthest.
    for (const Row row : {Row{"metarig", "Rise", 10, 1}, Row{"metarig", "Rise", 60, 2}, Row{"metarig", "Rise", 400, 4},
                          Row{"panel", "Slide", 400, 1}, Row{"metarig", "Rise", -10, 4}, Row{"metarig", "Rise", -3, 1},
                          Row{"panel", "Slide", -10, 1}}) {
        Animator& animator = *Spawn(fmt::format(R"({{"position": [0, 0, {}],
            "components": {{"Animator": {{"Clip": "Clips#{}"}}}},
            "children": {{"{}": {{"children": {{"hips": {{}}}}}}}}}})",
                                                row.distance, row.clip, row.rig))
                                  .Find<Animator>();
        const Transform& hips = *animator.GetTransform().FindDescendant("hips");
        RunFrames(1);
        int poses = 0;
        float height = hips.LocalPosition().y;
        // 12 divides by 1, 2 and 4, so the number of poses does not depend on which frame of the
        // cycle comes first. The clip climbs in each of these frames and does not wrap within
        // them, so a changed height marks a pose.
        for (int frame = 1; frame <= 12; ++frame) {
            RunFrames(1);
            if (hips.LocalPosition().y != height) {
                ++poses;
                height = hips.LocalPosition().y;
                // A late pose is where the clip is by now, not where it was when the last pose was made.
                EXPECT_NEAR(height, animator.CurrentState().NormalizedTime * 10, 0.001f) << row.distance;
            }
        }
        EXPECT_EQ(poses, 12 / row.framesPerPose) << row.rig << " at " << row.distance;
        animator.GetObject().SetActive(false);
    }
}

TEST_F(AnimatorTest, APersonIsPosedInTheFrameInWhichHeComesIntoView) {
    Transform& camera = Spawn(R"({"tag": "MainCamera", "components": {"Camera": {"FieldOfView": 60}}})").GetTransform();
    Animator& animator = *Spawn(R"({"position": [0, 0, -20], "components": {"Animator": {"Clip": "Clips#Rise"}},
        "children": {"metarig": {"children": {"hips": {}}}}})")
                              .Find<Animator>();
    const Transform& hips = *animator.GetTransform().FindDescendant("hips");
    // Behind the camera he is posed in one frame of four, so at least one of these frames leaves him as he was.
    RunFrames(1);
    bool wasLeftAsHeWas = false;
    for (int frame = 0; frame < 4; ++frame) {
        const float height = hips.LocalPosition().y;
        RunFrames(1);
        wasLeftAsHeWas = wasLeftAsHeWas || hips.LocalPosition().y == height;
    }
    EXPECT_TRUE(wasLeftAsHeWas);
    for (int turn = 0; turn < 4; ++turn) {
        camera.SetEulerAngles({0, 180, 0});
        RunFrames(1);
        EXPECT_NEAR(hips.LocalPosition().y, animator.CurrentState().NormalizedTime * 10, 0.001f) << turn;
        camera.SetEulerAngles({0, 0, 0});
        // The varying wait makes the looks fall 0, 2, 5 and 9 frames after the first. These cannot
        // all coincide with the one frame in four that was due anyway, so the turn itself must
        // cause the pose.
        RunFrames(1 + turn);
    }
}

TEST_F(AnimatorTest, WhichFramesAPersonIsPosedInDoesNotHangOnObjectsMadeElsewhere) {
    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {"FieldOfView": 60}}})");
    // Behind the camera each is posed in one frame of four; the frame in which the second is posed, counted from the
    // first one's, stays the same however many other objects were made between them.
    const auto spawnPerson = [] {
        return &*Spawn(R"({"position": [0, 0, -20], "components": {"Animator": {"Clip": "Clips#Rise"}},
            "children": {"metarig": {"children": {"hips": {}}}}})")
                     .GetTransform()
                     .FindDescendant("hips");
    };
    const auto firstPoseFrame = [](const List<float>& heights) {
        // Gives the index of the first frame after which the height differs, 0 to 3 for five
        // samples with one pose in four frames. If nothing changed it would give the size of the
        // list.
        return static_cast<int>(std::ranges::adjacent_find(heights, std::not_equal_to<>()) - heights.begin());
    };
    List<int> gaps;
    for (int othersMade = 0; othersMade < 4; ++othersMade) {
        const Transform* first = spawnPerson();
        for (int other = 0; other < othersMade; ++other) {
            Spawn("{}");
        }
        const Transform* second = spawnPerson();
        RunFrames(1);
        List<float> firstHeights{first->LocalPosition().y};
        List<float> secondHeights{second->LocalPosition().y};
        for (int frame = 0; frame < 4; ++frame) {
            RunFrames(1);
            firstHeights.push_back(first->LocalPosition().y);
            secondHeights.push_back(second->LocalPosition().y);
        }
        // Adding 4 keeps the difference from going negative before the remainder is taken: a
        // second pose at 0 and a first at 3 give (0 - 3 + 4) % 4 = 1.
        gaps.push_back((firstPoseFrame(secondHeights) - firstPoseFrame(firstHeights) + 4) % 4);
        // The hips sit two levels below the person, so the parent's parent is the object to switch
        // off before the next pair is made.
        first->Parent()->Parent()->GetObject().SetActive(false);
        second->Parent()->Parent()->GetObject().SetActive(false);
    }
    EXPECT_THAT(gaps, testing::Each(gaps.front()));
    // Equal gaps alone would also be met if both were posed together, which would defeat spreading
    // the work over the frames.
    EXPECT_NE(gaps.front(), 0) << "the two share their frames";
}

TEST_F(AnimatorTest, APersonIsPosedAsOftenAsTheNearestCameraThatShowsHimAsks) {
    // Far behind the main camera, he stands before a preview's camera of its own, as the shop's dummy does.
    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {"FieldOfView": 60}}})");
    SceneObject& preview = Spawn(R"({"position": [2000, 0, 0], "components": {"Camera": {"FieldOfView": 35}}})");
    Animator& animator = *Spawn(R"({"position": [2000, 0, 4], "components": {"Animator": {"Clip": "Clips#Rise"}},
        "children": {"metarig": {"children": {"hips": {}}}}})")
                              .Find<Animator>();
    const Transform& hips = *animator.GetTransform().FindDescendant("hips");
    const auto posesIn12Frames = [&] {
        RunFrames(1);
        int poses = 0;
        for (int frame = 0; frame < 12; ++frame) {
            const float height = hips.LocalPosition().y;
            RunFrames(1);
            poses += hips.LocalPosition().y != height ? 1 : 0;
        }
        return poses;
    };
    EXPECT_EQ(posesIn12Frames(), 12);
    preview.SetActive(false);
    // Without the preview only the main camera is left, and one pose in four frames gives 3 out of
    // 12.
    EXPECT_EQ(posesIn12Frames(), 3);
}

TEST_F(AnimatorTest, DisablingFreezesAndReactivatingResetsEvenADisabledAnimator) {
    Animator& animator = SpawnSwitch("Low", "Lift");
    animator.SetBool("Busy", true);
    RunFrames(30);
    animator.SetEnabled(false);
    RunFrames(30);
    // Half a second into "Lift" the arm is at 3, and the 30 disabled frames add nothing. Ten more
    // frames after enabling add one unit, so the time spent disabled is not caught up.
    EXPECT_NEAR(ArmHeight(animator), 3.0f, 1e-3f);
    animator.SetEnabled(true);
    RunFrames(10);
    EXPECT_NEAR(ArmHeight(animator), 4.0f, 1e-3f);

    animator.SetEnabled(false);
    animator.GetObject().SetActive(false);
    // Set while the object is inactive, the parameter and the jump are both meant to be dropped by
    // the reactivation. It comes before the animator is enabled, so the reset cannot depend on the
    // component being enabled.
    animator.SetBool("Busy", true);
    animator.Play("Busy");
    animator.GetObject().SetActive(true);
    animator.SetEnabled(true);
    RunFrames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(ArmHeight(animator), 1.0f);
}

TEST_F(AnimatorTest, ASwappedGraphFadesInAndPlayJumpsIntoAState) {
    Animator& animator = SpawnSwitch("Low", "Low");
    RunFrames(1);
    animator.Graph = SpawnSwitch("High", "Lift").Graph;
    RunFrames(1);
    // The new graph's "Idle" holds the arm at 3. One frame after the swap the height is still
    // close to the old 1, so the pose is carried over instead of jumping.
    EXPECT_LT(ArmHeight(animator), 1.1f);
    RunFrames(20);
    EXPECT_EQ(ArmHeight(animator), 3.0f);

    animator.Play("Busy", 0, 0.75f);
    RunFrames(1);
    // Starting at 0.75 of "Lift" gives 4.5, and the frame that follows adds 0.1.
    EXPECT_NEAR(ArmHeight(animator), 4.6f, 1e-3f);
}

TEST_F(AnimatorTest, FollowsABoneThatIsHungElsewhereUntilItIsRebound) {
    Animator& animator = SpawnAnimator(R"("Clip": "Clips#High")");
    Transform& oldArm = Part(animator, "Arm");
    RunFrames(1);
    oldArm.SetParent(nullptr);
    // Wipes the earlier pose so that a height of 3 can only come from a fresh write to the arm
    // that has left the hierarchy.
    oldArm.SetLocalPosition({});
    Transform& newArm = SceneObject::Create("Arm", animator.GetTransform()).GetTransform();
    RunFrames(1);
    EXPECT_EQ(oldArm.LocalPosition().y, 3.0f);

    // Bindings are held to the transform found earlier, not looked up by path in each frame.
    // Rebinding gives the old arm its original position back and poses the new one at once, with
    // no frame run in between.
    animator.Rebind();
    EXPECT_EQ(oldArm.LocalPosition().y, 0.0f);
    EXPECT_EQ(newArm.LocalPosition().y, 3.0f);
}

TEST_F(AnimatorTest, KeepsPosingTheOtherBonesWhenOneIsDestroyed) {
    Animator& animator = SpawnAnimator(R"("Clip": {"Loop": true, "Tracks": [
        {"Path": "Arm/Hand", "Property": "Position", "Keys": [[0, 0, 2, 0]]},
        {"Path": "Arm", "Property": "Position", "Keys": [[0, 0, 3, 0]]}]})");
    Transform& arm = Part(animator, "Arm");
    RunFrames(1);
    // The hand's track stands before the arm's, so a lost target must be skipped and not end the
    // work on the tracks after it.
    Destroy(Part(animator, "Hand").GetObject());
    RunFrames(1);
    arm.SetLocalPosition({});
    RunFrames(2);
    EXPECT_EQ(arm.LocalPosition().y, 3.0f);
}

TEST_F(AnimatorTest, AnimatesComponentsInAPauseAndStopsAtAnEventThatHidesIt) {
    Animator& animator = SpawnAnimator(R"("Clock": "Unscaled", "Clip": {
        "Events": [[0.75, "Vanish"], [0.75, "Hear", "too late"]], "Tracks": [
            {"Property": "ClipListener.Size.y", "Keys": [[0, 0], [1, 8]]},
            {"Property": "ClipListener.Shown", "Stepped": true, "Keys": [[0, 0], [0.4, 1]]},
            {"Path": "Hand", "Property": "Active", "Keys": [[0, 1], [0.4, 0]]}]})");
    // Scaled time stands still from here on; only the unscaled clock lets the clip advance.
    Time::SetScale(0.0f);
    RunFrames(30);
    const ClipListener& listener = *animator.Find<ClipListener>();
    EXPECT_EQ(listener.Size.x, 1.0f);
    // After 30 frames the clip is halfway from 0 to 8. The switches at 0.4 s have already happened
    // by then.
    EXPECT_NEAR(listener.Size.y, 4.0f, 1e-3f);
    EXPECT_TRUE(listener.Shown);
    EXPECT_FALSE(Part(animator, "Hand").GetObject().IsSwitchedOn());

    RunFrames(30);
    EXPECT_FALSE(animator.GetObject().IsActive());
    // Both events lie at 0.75 s and run in the order they are listed. Once the first has switched
    // the object off, the second must not be delivered.
    EXPECT_THAT(Heard(animator), testing::IsEmpty());
}

TEST_F(AnimatorTest, FaultyGraphsAndClipsAreRefusedByName) {
    // Pairs the members of a layer with the text that the error must contain, so whoever wrote a
    // faulty graph learns which name to look for. "Known" is the one parameter declared.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("States": [{"Name": "A", "Motion": "Clips#Missing"}])", "Clips#Missing"},
        {R"("States": [{"Name": "A", "SpeedBy": "Haste"}])", "Haste"},
        {R"("States": [{"Name": "A"}], "Transitions": [{"To": "Nowhere"}])", "Nowhere"},
        {R"("States": [{"Name": "A"}], "Transitions": [{"To": "A", "When": "Known && !Unknown"}])", "Unknown"},
        {R"("States": [{"Name": "A"}], "Transitions": [{"To": "A", "When": "Known > much"}])", "Known > much"},
        {R"("States": [["A", {"class": "BlendTree", "By": "Tilt", "Children": [[0, 0, "Clips#Low"]]}]])", "Tilt"},
        {R"("States": [["A", {"class": "AnimationClip", "Events": [[2, "Late"]]}]])", "Late"},
        {R"("States": [["A", {"class": "AnimationClip", "Tracks": [["", "ClipListener.Hue", [[0, 1]]]]}]])", "Hue"},
        {R"("Name": "Bare")", "Bare"},
    };
    for (const auto& [layer, culprit] : cases) {
        const std::string graph = fmt::format(R"("Bools": ["Known"], "Layers": [{{{}}}])", layer);
        // The call is wrapped in a lambda so that the matcher itself runs it and catches what the
        // spawn throws.
        EXPECT_THAT([&] { SpawnGraph(graph); }, testing::ThrowsMessage<std::exception>(HasSubstr(culprit)));
    }

    Animator& animator = SpawnSwitch("Low", "High");
    EXPECT_THROW(animator.SetBool("Buzy", true), Error);
    // An unknown name throws, but a value that is not a number is reported on the error channel
    // and the parameter keeps what it had.
    animator.SetFloat("Busy", std::nanf(""));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Busy")));
    EXPECT_FALSE(animator.GetBool("Busy"));
}

}  // namespace
