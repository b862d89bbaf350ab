/*
 * Feeds on-screen controls, mouse events and touches into the input system and checks what game
 * code reads from them. Virtual axes and buttons are shared by name among several controls, so the
 * tests watch what remains when one lets go. Presses and clicks are also followed across frames
 * and physics steps.
 */
#include "engine/input/VirtualInput.h"
#include "tests/support/InterfaceTest.h"

namespace Engine {
namespace {

using InputTest = InterfaceTest;

class PressCounter final : public Component {
public:
    int InFrames = 0;
    int InSteps = 0;

protected:
    void OnFrame() override { InFrames += VirtualInput::ButtonDown("Jump") ? 1 : 0; }
    void OnPhysicsStep() override { InSteps += VirtualInput::ButtonDown("Jump") ? 1 : 0; }
};

TEST_F(InputTest, ASharedAxisLastsUntilItsLastControlGoes) {
    VirtualAxis lookPad;
    VirtualAxis aimPad;
    lookPad.Register("Look");
    aimPad.Register("Look");
    aimPad.Set(7.0f);
    EXPECT_EQ(VirtualInput::Axis("Look"), 7.0f);

    aimPad.Remove();
    // A second removal must not take away the other pad's share, and a removed pad can no longer
    // set the axis.
    aimPad.Remove();
    aimPad.Set(3.0f);
    EXPECT_EQ(VirtualInput::Axis("Look"), 0.0f) << "a removed control leaves nothing set";
    lookPad.Set(0.5f);
    EXPECT_EQ(VirtualInput::Axis("Look"), 0.5f);

    lookPad.Remove();
    // With no control left, a nudge neither creates the axis nor gives it a value.
    VirtualInput::NudgeAxis("Look", 1.0f);
    EXPECT_FALSE(VirtualInput::HasAxis("Look"));
    EXPECT_EQ(VirtualInput::Axis("Look"), 0.0f);
}

TEST_F(InputTest, AButtonIsHeldWhileAnyControlHoldsIt) {
    VirtualButton first;
    first.Press("Fire");
    {
        // The inner scope ends this button's life while it is still pressed, which must release
        // its hold.
        VirtualButton second;
        second.Press("Fire");
        // A repeated press by the same control counts once, so its single release is enough and
        // only the second still holds.
        first.Press("Fire");
        first.Release();
        EXPECT_TRUE(VirtualInput::Button("Fire"));
    }
    EXPECT_FALSE(VirtualInput::Button("Fire"));
}

TEST_F(InputTest, FramesAndStepsEachSeeEveryPressOnce) {
    const PressCounter& counter = SceneObject::Create("Counter").Add<PressCounter>();
    // Five frames a press, so that one press falls on each of the six frames that share five steps.
    constexpr int Presses = 6;
    // Presses start at frames 0, 5, 10, 15, 20 and 25, which are places 0, 5, 4, 3, 2 and 1 in the
    // cycle of six. One of those frames has no step, and its press must wait for the next step;
    // frames with a step must not count it twice.
    for (int press = 0; press < Presses; ++press) {
        VirtualInput::HoldButton("Jump", true);
        RunFrames(1);
        VirtualInput::HoldButton("Jump", false);
        RunFrames(4);
    }
    EXPECT_EQ(counter.InFrames, Presses);
    EXPECT_EQ(counter.InSteps, Presses);

    Time::SetScale(0.0f);
    VirtualInput::HoldButton("Jump", true);
    RunFrames(2);
    Time::SetScale(1.0f);
    RunSteps(2);
    EXPECT_EQ(counter.InSteps, Presses) << "a press in a pause is not kept for later";
}

TEST_F(InputTest, AClickWithinOneFrameIsStillSeenHeld) {
    // Both events arrive before the frame runs. The release takes effect one frame later, so the
    // button is held for a frame and the touch goes from Began to Ended before it vanishes.
    Input::Feed(MouseButtonEvent{0, true, {5, 6}});
    Input::Feed(MouseButtonEvent{0, false, {5, 6}});
    RunFrames(1);
    EXPECT_TRUE(Input::Mouse(MouseButton::Left) && Input::ButtonDown("Fire"));
    ASSERT_EQ(Input::Touches().Count(), 1);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Began);

    RunFrames(1);
    EXPECT_TRUE(Input::MouseUp(MouseButton::Left));
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
    RunFrames(1);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, FingersTakeTheLowestFreeNumber) {
    // The last argument is the device's own number for the finger: 70 becomes finger 0 and 71
    // finger 1. Lifting 70 frees 0 for 72, but the list keeps the older touch first.
    Down({1, 1}, 70);
    Down({2, 2}, 71);
    Up({1, 1}, 70);
    Down({3, 3}, 72);
    Move({12, 2}, 71);
    ASSERT_EQ(Input::Touches().Count(), 2);
    EXPECT_EQ(Input::Touches()[0].Finger, 1);
    EXPECT_EQ(Input::Touches()[0].Delta, (Vector2{10, 0}));
    EXPECT_EQ(Input::Touches()[1].Finger, 0);
    EXPECT_EQ(Input::Touches()[1].Phase, TouchPhase::Still);
}

}  // namespace
}  // namespace Engine
