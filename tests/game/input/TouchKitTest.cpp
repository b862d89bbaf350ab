/*
 * Checks the touch kit, in which a layout read from JSON creates controls that turn fingers into
 * named axes, buttons, pans, zooms and rotations. Tests load a layout, move one or two numbered
 * fingers, and read the kit by input name. The kit is a shared instance, so each test loads the
 * layout that it needs. Two tests also go through the input hub, where a control can block a group
 * of inputs or supply a preset's values.
 */
#include "game/core/profile/SuldoSerializier.h"
#include "game/input/InputManager.h"
#include "game/input/touch/AxisControls.h"
#include "game/input/touch/MobileControls.h"
#include "kit/input/KitPresets.h"
#include "tests/support/InterfaceTest.h"

using namespace Engine;
using namespace Game;
using namespace Game::Inputs;

namespace {

class TouchKitTest : public InterfaceTest {
protected:
    void Load(std::string_view layout) { kit.Deserialize(SuldoSerializier::JSONDeserialize(layout)); }

    /// One control "It" over the top half of the screen.
    void LoadOne(ControlType type, std::string_view more = "") {
        // The extra options are pasted in after SizeY, so they must begin with a comma.
        Load(fmt::format(R"({{"0": {{"Type": {}, "InputKey0": "It", "SizeX": 1, "SizeY": 0.5 {}}}}})",
                         static_cast<int>(type), more));
    }

    void MoveBoth(Vector2 first, Vector2 second) {
        // The first finger's move is only fed, and the second follows through Move, so that a
        // two-finger control sees both new positions together.
        Input::Feed(Engine::FingerEvent{0, Engine::FingerEvent::Kind::Move, first});
        Move(second, 1);
    }

    MobileControls& kit = *MobileControls::Instance();
};

TEST_F(TouchKitTest, TheStickAndThePanelEachFollowTheFingerOnTheirSide) {
    Load(R"({"0": {"Type": 1, "Side": 0, "InputKey0": "X", "InputKey1": "Y"},
             "1": {"Type": 2, "Side": 1, "InputKey0": "Look"}})");
    Down({1500, 300});
    Down({300, 300}, 1);
    // The left finger rises 32 and gives 0.25, so the stick's full reach is 128. The right
    // finger's 40 goes to the panel alone, which is why X stays at zero.
    MoveBoth({1540, 300}, {300, 332});
    EXPECT_FLOAT_EQ(kit.GetAxis("Y"), 0.25f);
    EXPECT_EQ(kit.GetAxis("X"), 0.0f);
    EXPECT_NEAR(kit.GetAxis("Look"), 10.0f, 0.1f);
    EXPECT_FALSE(kit.GetButton("X"));

    // A slide of 300 is past the reach of 128 and is cut to -1.
    Move({0, 300}, 1);
    EXPECT_EQ(kit.GetAxis("X"), -1.0f);
    Up({0, 300}, 1);
    // This press begins on the panel's side, so the stick ignores it even though its own finger
    // has gone.
    Down({1000, 300}, 1);
    Move({1100, 300}, 1);
    EXPECT_EQ(kit.GetAxis("X"), 0.0f);
}

TEST_F(TouchKitTest, AButtonReportsItsReleaseOnceAndOnlyAfterAProperPress) {
    struct Case {
        const char* Options;
        int Frames;
        float Slide;
        bool StaysPressed;
        bool ReportsRelease;
    };
    // A second finger rests outside the control through all the cases and must not affect them.
    Down({100, 100}, 1);
    // A quick slide still reports its release, but a hold of 30 frames does not unless HoldDrag is
    // set. With InvalidateOnDrag, a slide of 3 is forgiven and one of 4 cancels the press at once.
    for (const Case& row :
         {Case{"", 1, 50, true, true}, Case{"", 30, 0, true, false}, Case{R"(, "HoldDrag": true)", 30, 0, true, true},
          Case{R"(, "InvalidateOnDrag": true)", 1, 3, true, true},
          Case{R"(, "InvalidateOnDrag": true)", 1, 4, false, false}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", row.Options, row.Frames, row.Slide));
        LoadOne(ControlType::Button, row.Options);
        Down({100, 900});
        EXPECT_TRUE(kit.GetButtonDown("It"));
        Move({100 + row.Slide, 900});
        RunFrames(row.Frames);
        EXPECT_EQ(kit.GetButton("It"), row.StaysPressed);
        Up({100 + row.Slide, 900});
        EXPECT_EQ(kit.GetButtonUp("It"), row.ReportsRelease);
        // The release can be read for one frame only.
        RunFrames(1);
        EXPECT_FALSE(kit.GetButtonUp("It") || kit.GetButton("It"));
    }
}

TEST_F(TouchKitTest, AToggleStaysOnButBlocksItsGroupOnlyWhileTouched) {
    const InputSlot& fire = InputManager::Instance()->GetInput(InputType::Fire);
    LoadOne(ControlType::Button, R"(, "Toggle": true, "InputGroup": 1)");
    // The first tap turns the toggle on and the second turns it off. Fire is blocked only while
    // the finger is down, whichever state the tap leaves behind.
    for (const bool isOn : {true, false}) {
        Down({100, 900});
        EXPECT_FALSE(fire.Enabled);
        Up({100, 900});
        EXPECT_TRUE(fire.Enabled);
        EXPECT_EQ(kit.GetButton("It"), isOn);
    }
    Down({100, 900});
    // The layout goes away under a finger that is still down. Its block on Fire must go with it,
    // or no lift would ever clear it.
    kit.LoadLayout(MobileControls::Layout::Empty);
    EXPECT_TRUE(fire.Enabled);
}

TEST_F(TouchKitTest, APinchZoomsAndATwistCrossesTheHalfTurnSmoothly) {
    kit.LoadLayout(MobileControls::Layout::Orbit);
    Down({1000, 500});
    Down({900, 501}, 1);
    // The line between the fingers passes the half turn, from about 179.4 to -179.4 degrees. That
    // must read as a twist of about 1.15 degrees and not as almost a full turn the other way.
    Move({900, 499}, 1);
    EXPECT_NEAR(kit.GetRotation("Rotate"), 0.4f, 0.01f);
    // The fingers part from 100 to 160, which reads as -0.1.
    Move({840, 499}, 1);
    EXPECT_NEAR(kit.GetZoom("Zoom"), -0.1f, 0.001f);
    Up({840, 499}, 1);
    RunFrames(1);
    EXPECT_EQ(kit.GetZoom("Zoom"), 0.0f);
}

TEST_F(TouchKitTest, APanRestsAfterAPinchAndGoesOnWithTheFingerThatStays) {
    LoadOne(ControlType::Pan);
    Down({500, 900});
    EXPECT_EQ(kit.GetPan("It"), (Vector2{500, 900}));
    Down({600, 900}, 1);
    // Spreading the fingers from 100 to 120 apart is a pinch, and it silences the pan for a while
    // even though both then travel together.
    MoveBoth({490, 900}, {610, 900});
    for (float travel = 1; travel <= 80; ++travel) {
        MoveBoth({490 + travel, 900}, {610 + travel, 900});
        if (travel < 58) {
            ASSERT_EQ(kit.GetPan("It"), Vector2::Zero) << travel;
        }
    }
    EXPECT_EQ(kit.GetPan("It"), (Vector2{570, 900}));
    Up({570, 900});
    // The remaining finger goes from 690 to 700. The pan adds that 10 to its last position of 570
    // and does not jump to the finger.
    Move({700, 900}, 1);
    EXPECT_EQ(kit.GetPan("It"), (Vector2{580, 900}));
}

TEST_F(TouchKitTest, ALayoutSurvivesWritingAndItsPrioritiesDecideWhoAnswers) {
    Load(R"({"0": {"Type": 1, "InputKey0": "It", "MoveControlsHit": "Knob", "MoveControlsCircle": "Missing"},
             "1": {"Type": 9},
             "2": {"Type": 6, "InputKey0": "It", "SizeX": 1, "SizeY": 1, "Priority": 0, "TouchIndexAux": 7}})");
    // Writing the layout out and reading it back must keep the two known controls, while the entry
    // of type 9 is dropped. Both survivors answer to the same name, and the press goes to the pan,
    // which has priority 0.
    Load(SuldoSerializier::JSONSerialize(kit.Serialize()));
    ASSERT_EQ(kit.GetControls().Count(), 2);
    Down({100, 200});
    EXPECT_EQ(kit.GetPan("It"), (Vector2{100, 200}));
    EXPECT_TRUE(kit.Find<Stick>()->MoveControlsHit);
    EXPECT_FALSE(kit.Find<Stick>()->MoveControlsCircle);
}

TEST_F(TouchKitTest, AKitPresetReadsAShippedLayout) {
    InputManager& hub =
        *Spawn(R"({"components": {"InputManager": {"InputPreset": "FPS"}, "FPSInput": {}}})").Find<InputManager>();
    kit.LoadLayout(MobileControls::Layout::FPS);
    Down({1780, 150});
    // The hub reads the kit during its update, so this must follow the press.
    hub.GameUpdate();
    EXPECT_TRUE(hub.GetInput(InputType::Jump, false));
    EXPECT_FALSE(hub.GetInput(InputType::Fire, false));
}

}  // namespace
