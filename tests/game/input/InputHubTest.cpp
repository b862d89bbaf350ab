/*
 * Checks the input hub, which gathers values from the input component chosen by its preset and
 * hands them out by input type. Tests hold virtual axes and buttons or feed mouse events, call
 * GameUpdate by hand, and then read with GetInput. That update has to come between a change and
 * its reading, since it is what carries the new state into the hub.
 */
#include "engine/base/Time.h"
#include "engine/input/VirtualInput.h"
#include "game/input/InputManager.h"
#include "kit/input/KitPresets.h"
#include "tests/support/InterfaceTest.h"

using namespace Engine;
using namespace Game::Inputs;

namespace {

class InputHubTest : public InterfaceTest {
protected:
    // Puts three input components beside the hub on one object, so that a test can change the
    // preset later. The doubled braces are literal ones to fmt::format.
    static InputManager& HubWith(const char* preset) {
        return *Spawn(fmt::format(R"({{"components": {{
            "InputManager": {{"InputPreset": "{}", "MobileInput": false}},
            "ThirdPersonInput": {{}}, "OrbitInput": {{}}, "CustomInput": {{}}}}}})",
                                  preset))
                    .Find<InputManager>();
    }
};

TEST_F(InputHubTest, TheStickEasesInOverNineFrames) {
    InputManager& hub = HubWith("ThirdPerson");
    VirtualInput::HoldAxis("Vertical", 1.0f);
    List<float> moves;
    for (int frame = 0; frame < 9; ++frame) {
        hub.GameUpdate();
        moves.push_back(hub.GetInput(InputType::Move, Vector2::Zero).y);
    }
    // The ease is front-loaded: the first frame covers 0.404, where nine equal steps would cover
    // 0.111. The ninth lands on 1 itself.
    EXPECT_NEAR(moves[0], 0.404f, 0.001f);
    EXPECT_LT(moves[7], 0.995f);
    EXPECT_FLOAT_EQ(moves[8], 1.0f);
}

TEST_F(InputHubTest, TheStickEasesInAndOutInTheSameTimeAtAnyFrameRate) {
    struct Case {
        int framesPerSecond;
        int framesToFull;
    };
    InputManager& hub = HubWith("ThirdPerson");
    // Nine frames at 60 a second and three at 20 both last 0.15 seconds. One frame at 6 a second
    // lasts 0.167, so it covers the whole ease at once.
    for (const Case& rate : {Case{60, 9}, Case{20, 3}, Case{6, 1}}) {
        SCOPED_TRACE(rate.framesPerSecond);
        const auto frameWith = [&](float vertical) {
            VirtualInput::HoldAxis("Vertical", vertical);
            // The frame's length must be set before the update, because the ease depends on it.
            Time::BeginFrame(1.0 / rate.framesPerSecond);
            hub.GameUpdate();
            return hub.GetInput(InputType::Move, Vector2::Zero).y;
        };
        for (int frame = 1; frame < rate.framesToFull; ++frame) {
            EXPECT_LT(frameWith(1.0f), 0.995f);
        }
        EXPECT_FLOAT_EQ(frameWith(1.0f), 1.0f);
        for (int frame = 1; frame < rate.framesToFull; ++frame) {
            EXPECT_GT(frameWith(0.0f), 0.0f);
        }
        EXPECT_EQ(frameWith(0.0f), 0.0f);
    }
}

TEST_F(InputHubTest, ADisabledGroupReadsAsTheDefaultUnlessCodeWritesIt) {
    InputManager& hub = HubWith("ThirdPerson");
    VirtualInput::HoldButton("Aim", true);
    VirtualInput::HoldButton("Fire", true);
    RunFrames(1);
    hub.GameUpdate();
    // With this group off, Aim reads as the default passed in although its button is held. Fire is
    // not affected.
    hub.EnableInputGroup(InputGroup::CameraMove, false);
    hub.SetInputPreset(InputPreset::RTS);
    hub.GameUpdate();
    EXPECT_FALSE(hub.GetInput(InputType::Aim, false));
    EXPECT_TRUE(hub.GetInput(InputType::Fire, false));

    hub.InputPreset = InputPreset::Custom;
    hub.GameUpdate();
    // A value written by code gets through even though the group is still disabled.
    hub.Find<CustomInput>()->OnAim(true);
    hub.GameUpdate();
    EXPECT_TRUE(hub.GetInput(InputType::Aim, false));
    EXPECT_FALSE(hub.GetInput(InputType::Fire, false));
}

TEST_F(InputHubTest, AHubMadeOnDemandRunsAndWritesNothing) {
    InputManager::Instance()->GameUpdate();
    EXPECT_TRUE(InputManager::Instance()->IsValid);
    EXPECT_FALSE(InputManager::Instance()->GetInput(InputType::Move).Valid);
}

TEST_F(InputHubTest, OnlyAQuickSecondMiddleClickResetsTheOrbit) {
    InputManager& hub = HubWith("Orbit");
    // Lets go of the middle button, runs frames - 1 updates, presses again and reads the result in
    // one more. Calls build on each other: the first press has none before it, the second follows
    // within 12 frames, and the third comes too late at 18.
    const auto resetsAfter = [&](int frames) {
        Input::Feed(MouseButtonEvent{2, false, {}});
        for (int frame = 1; frame < frames; ++frame) {
            RunFrames(1);
            hub.GameUpdate();
        }
        Send(MouseButtonEvent{2, true, {}});
        hub.GameUpdate();
        return hub.GetInput(InputType::Reset, false);
    };
    EXPECT_FALSE(resetsAfter(2));
    EXPECT_TRUE(resetsAfter(12));
    EXPECT_FALSE(resetsAfter(18));
}

}  // namespace
