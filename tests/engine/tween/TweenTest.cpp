/*
 * Checks the easing curves by themselves, then runs tweens on a target in a small world and reads
 * its transform after a number of frames. Sixty frames make one second, so with linear easing the
 * expected place is plain proportion. The tests also cover what stops a tween: a pause, a
 * destroyed target or listener, KillAll and an error in its own callback.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Enumeration.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

class TweenTest : public WorldTest {
protected:
    // Linear, so that the place after any number of frames can be worked out by hand.
    Tween Slide(float to, float seconds) { return Tween::MoveX(*target, to, seconds).WithEase(Ease::Linear); }
    float Place() const { return target->Position().x; }

    Ref<Transform> target = SceneObject::Create("Target").GetTransform();
};

TEST(Ease, EveryCurveRunsWithoutJumpsFromZeroToOne) {
    constexpr int Steps = 2000;
    for (const Ease ease : EnumValues<Ease>()) {
        float before = 0.0f;
        for (int step = 0; step <= Steps; ++step) {
            const float now = Eased(ease, static_cast<float>(step) / Steps);
            // At step 0 this compares with zero and so checks the start as well; later steps may
            // move by at most 0.02.
            ASSERT_NEAR(now, before, 0.02f) << EnumName(ease) << " at step " << step;
            before = now;
        }
        EXPECT_EQ(before, 1.0f);
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    // The curve overshoots and passes about 1.1 here before settling at 1.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInAPause) {
    Time::SetScale(0.0f);
    bool isComplete = false;
    Slide(10.0f, 0.5f);
    Tween::Scale(*target, Vector3::Zero, 0.5f).Unscaled().OnComplete(target.Get(), [&] { isComplete = true; });
    RunFrames(30);
    EXPECT_TRUE(isComplete);
    EXPECT_EQ(target->LocalScale(), Vector3::Zero);
    EXPECT_EQ(Place(), 0.0f);

    Time::SetScale(1.0f);
    // A quarter of a second after the pause is half of the 0.5 s, so no time was counted while the
    // scale was zero.
    RunFrames(15);
    EXPECT_NEAR(Place(), 5.0f, 1e-3f);
}

TEST_F(TweenTest, StartsFromTheValueFoundAfterItsDelay) {
    Slide(10.0f, 1.0f).WithDelay(0.5f);
    RunFrames(20);
    // After 20 frames the delay of 30 is still running, so the tween starts from 6. At frame 60 it
    // is halfway from 6 to 10, at 8, and y keeps its 3 because MoveX writes x alone.
    target->SetPosition({6.0f, 3.0f, 0.0f});
    RunFrames(40);
    EXPECT_TRUE(IsNear(target->Position(), {8.0f, 3.0f, 0.0f}));
}

TEST_F(TweenTest, LaterTweensWriteLast) {
    Slide(10.0f, 1.0f);
    Slide(-4.0f, 1.0f);
    RunFrames(60);
    EXPECT_EQ(Place(), -4.0f);
}

TEST_F(TweenTest, LoopsAndSpeeds) {
    // With BySpeed the 20 means units per second, so 10 units take 0.5 s each way. After 0.75 s
    // the target is halfway back, at 5.
    const Tween there = Slide(10.0f, 20.0f).BySpeed().WithLoops(2, LoopKind::BackAndForth);
    RunFrames(45);
    EXPECT_NEAR(Place(), 5.0f, 1e-3f);
    RunFrames(15);
    EXPECT_EQ(Place(), 0.0f);
    EXPECT_FALSE(there.IsRunning());

    const Tween forever = Slide(10.0f, 0.5f).WithLoops(Tween::Forever);
    // A loop takes 30 frames and then restarts at 0. 306 frames are ten loops and 6 frames, a
    // fifth of the way to 10.
    RunFrames(306);
    EXPECT_NEAR(Place(), 2.0f, 1e-2f);
    EXPECT_TRUE(forever.IsRunning());
}

TEST_F(TweenTest, RunsOnInactiveTargetsAndEndsWithDestroyedOnes) {
    int completions = 0;
    SceneObject& listener = SceneObject::Create("Listener");
    target->GetObject().SetActive(false);
    const Tween tween = Slide(10.0f, 1.0f).OnComplete(&listener, [&] { ++completions; });
    // The reverse pairing: here the tween's target lives on but its listener is destroyed. The
    // first tween ends with its target, this one runs out unheard, so neither counts a completion.
    Tween::Float(listener, 0.0f, 1.0f, 1.0f, [](float) {}).OnComplete(target.Get(), [&] { ++completions; });
    RunFrames(30);
    EXPECT_NEAR(Place(), 5.0f, 1e-3f);

    Destroy(target->GetObject());
    RunFrames(60);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ACompletionMayKillAllAndStartAnother) {
    const Tween bystander = Tween::Scale(*target, Vector3::Zero, 9.0f).OnComplete(target.Get(), [] { FAIL(); });
    Slide(10.0f, 0.0f).OnComplete(target.Get(), [&] {
        // Runs from inside a completion, so the list of tweens changes while they are being
        // advanced. The new slide must outlive the call that ended the rest.
        Tween::KillAll();
        Slide(20.0f, 0.5f);
    });
    // One frame for the zero-length slide and 30 for the slide started by its completion.
    RunFrames(31);
    EXPECT_EQ(Place(), 20.0f);
    // Completing a killed tween does nothing; otherwise its callback would fail the test and the
    // scale would drop to zero.
    bystander.Complete();
    EXPECT_GT(target->LocalScale().x, 0.9f);
}

TEST_F(TweenTest, IntegersEndExactlyAndAFailureStopsOnlyItsTween) {
    // A float cannot hold this number, and the distance from -Large to Large does not fit in a
    // 32-bit int.
    constexpr int Large = 2'000'000'001;
    int shown = 0;
    Tween::Float(*target, 0.0f, 1.0f, 1.0f, [](float) { throw Error("broken"); });
    Tween::Int(*target, -Large, Large, 0.2f, [&](int value) { shown = value; });
    RunFrames(20);
    EXPECT_EQ(shown, Large);
    // The broken tween throws on its first call and is stopped, so 20 frames log one error and not
    // twenty.
    EXPECT_EQ(TakeErrors().Count(), 1);
}

}  // namespace
}  // namespace Engine
