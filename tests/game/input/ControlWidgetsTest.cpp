/*
 * Drives the on-screen controls with simulated fingers and keys and reads the result through the
 * static Controls axes and buttons. Most tests show the shipped layout, while the wheel and the
 * overlay get small layouts of their own. A recurring concern is what is left behind when a touch,
 * a panel or a key hold ends early: axes must fall to zero, buttons must be let go and the look
 * pad must take a finger again.
 */
#include <tuple>

#include "game/input/Controls.h"
#include "game/vehicle/VehicleType.h"
#include "tests/support/InterfaceTest.h"

using namespace Engine;
using Game::ControlsType;
using Game::Inputs::Controls;
using Game::Vehicle::VehicleType;

namespace {

class ControlWidgetsTest : public InterfaceTest {
protected:
    static constexpr Vector2 OpenScreen{1000.0f, 700.0f};

    void ShowShippedControls() { Show(R"({"Controls": {"extends": "ui/controls/Controls"}})"); }

    // Uses finger 5 so that it can run while the default finger is still busy on another control.
    // A slide of 192 to the right must read as 0.1, and the axis must be back at exactly zero
    // after the lift. The turn is read before Up because lifting clears it.
    bool LookPadWorks() {
        Down(OpenScreen, 5);
        Move(OpenScreen + Vector2{192.0f, 0.0f}, 5);
        const float turn = Controls::GetAxis("Horizontal_R");
        Up(OpenScreen, 5);
        return Math::Approximately(turn, 0.1f) && Controls::GetAxis("Horizontal_R") == 0.0f;
    }
};

TEST_F(ControlWidgetsTest, TheStickFloatsToTheFingerWhileAnotherLooks) {
    ShowShippedControls();
    const char* thumb = "Controls/Character/OnGroundControls/Stick/Thumb";
    const Vector2 rest = CentreOf(thumb);
    // The press lands away from the resting thumb and still reads zero, because the stick takes
    // the finger's first position as its centre.
    Down({200, 200});
    EXPECT_EQ(Controls::GetAxis("Horizontal"), 0.0f);
    // A slide of 50 gives 0.5, so full deflection is 100 from the centre.
    Move({250, 200});
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 0.5f, 0.001f);
    // The offset from the first touch is (300, 400), 500 long. It is cut to length 1 with its
    // direction kept, which gives 0.6 across and 0.8 up.
    Move({500, 600});
    EXPECT_TRUE(LookPadWorks());
    EXPECT_NEAR(Controls::GetAxis("Vertical"), 0.8f, 0.001f);
    Up({500, 600});
    EXPECT_EQ(Controls::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(CentreOf(thumb), rest);
}

TEST_F(ControlWidgetsTest, TheFireButtonAimsAndTurnsAndAlwaysHandsTheViewBack) {
    ShowShippedControls();
    const Vector2 button = CentreOf("Controls/Character/OnGroundControls/Fire");
    // Four ways for a press to end: the finger lifts, the whole panel is switched off and on,
    // another sub-panel is opened, or a vehicle's panel comes and goes. In the last three the
    // finger is still down when the button loses it.
    const std::function<void()> endings[] = {[&] { Up(button); },
                                             [&] {
                                                 At("Controls").SetActive(false);
                                                 At("Controls").SetActive(true);
                                             },
                                             [] { Controls::SetControlsSubPanel(ControlsType::Character, 1); },
                                             [] {
                                                 Controls::SetControlsByVehicle(VehicleType::Car);
                                                 Controls::SetControlsSubPanel(ControlsType::Character, 0);
                                             }};
    for (const auto& end : endings) {
        Down(button);
        Move(button + Vector2{-48.0f, 0.0f});
        EXPECT_TRUE(Controls::GetButton("Aim") && Controls::GetButton("Fire"));
        // Dragging the fire button turns the view at the look pad's rate: 48 is a quarter of 192,
        // and 0.025 a quarter of 0.1.
        EXPECT_NEAR(Controls::GetAxis("Horizontal_R"), -0.025f, 0.0001f);
        end();
        EXPECT_FALSE(Controls::GetButton("Aim") || Controls::GetButton("Fire"));
        EXPECT_TRUE(LookPadWorks());
        // Lifts the finger that the last three endings left down, so that the next round starts
        // with a new press.
        Up(button);
    }
}

TEST_F(ControlWidgetsTest, EachVehicleHasItsPanelAndLeavesNothingHeld) {
    ShowShippedControls();
    // The road vehicles' steering stick eases out under a held key, so a tap only trims the heading; held for longer
    // than the car's ease and standing still, it goes to full lock, as it does at a crawl.
    const std::tuple<VehicleType, std::string, float> panels[] = {
        {VehicleType::Car, "Car", -1.0f},       {VehicleType::Motorbike, "Moto", -1.0f},
        {VehicleType::Bicycle, "Bike", -1.0f},  {VehicleType::Tank, "Tank", -1.0f},
        {VehicleType::Copter, "Copter", -1.0f}, {VehicleType::Mech, "Mech", -1.0f}};
    for (const auto& [vehicle, panel, steer] : panels) {
        Controls::SetControlsByVehicle(vehicle);
        // Asking for a boat leaves the previous vehicle's panel open, which the next check relies
        // on.
        Controls::SetControlsByVehicle(VehicleType::Boat);
        EXPECT_TRUE(At("Controls/" + panel).IsActive() && !At("Controls/Character").IsActive()) << panel;
        Key("W", true);
        EXPECT_NEAR(Controls::GetAxis("Vertical"), 1.0f, 0.001f) << panel;
        Key("W", false);
        Key("A", true);
        world.RunFor(0.6f);
        EXPECT_NEAR(Controls::GetAxis("Horizontal"), steer, 0.001f) << panel;
        EXPECT_TRUE(LookPadWorks()) << panel;

        // The panel changes while A is still down, and the steering must not carry over to the
        // character. The key is let go only after the check.
        Controls::SetControlsByType(ControlsType::Character);
        EXPECT_EQ(Controls::GetAxis("Horizontal"), 0.0f) << panel;
        Key("A", false);
    }
}

TEST_F(ControlWidgetsTest, LettingGoOfTheBrakeReturnsToTheHeldAccelerator) {
    ShowShippedControls();
    Controls::SetControlsByType(ControlsType::Car);
    Key("W", true);
    Key("S", true);
    // With both keys down the brake wins. Letting it go brings back 1 without a new press of W.
    EXPECT_EQ(Controls::GetAxis("Vertical"), -1.0f);
    Key("S", false);
    EXPECT_EQ(Controls::GetAxis("Vertical"), 1.0f);
}

TEST_F(ControlWidgetsTest, TheHelicoptersWayOutOpensAfterFiveSeconds) {
    ShowShippedControls();
    Controls::SetControlsByType(ControlsType::Copter);
    world.RunFor(4.9f);
    EXPECT_FALSE(At("Controls/Copter/GetOutButton").IsActive());
    world.RunFor(0.2f);
    EXPECT_TRUE(At("Controls/Copter/GetOutButton").IsActive());
}

TEST_F(ControlWidgetsTest, TheWheelCountsTurnsIgnoresItsHubAndCentresItself) {
    Show(R"({"Wheel": {"components": {"Wheel": {"WheelImage": "./Rim"}},
                       "children": {"Rim": {"components": {"Widget": {"Size": [400, 400]}}}}}})");
    const Vector2 hub = CentreOf("Wheel");
    // The radius of 200 is half the rim's size of 400, so these points lie on its edge.
    const auto onRim = [&](float degrees) { return hub + Vector2{Math::Cos(degrees), Math::Sin(degrees)} * 200.0f; };
    Down(onRim(0.0f));
    // Small steps let the wheel add up a turn of more than 180 degrees, which a single jump would
    // leave ambiguous.
    for (float degrees = 30.0f; degrees <= 270.0f; degrees += 30.0f) {
        Move(onRim(degrees));
    }
    Move(hub);
    // Turning 270 degrees gives 0.5, so full lock is 540 degrees, one and a half turns. Moving to
    // the hub, where an angle has no meaning, leaves the value as it was.
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 0.5f, 0.001f);
    Up(hub);
    world.RunFor(1.0f);
    // The released wheel decays exponentially: after one second 0.5 has become 0.5 / e, about
    // 0.18.
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 0.5f / std::exp(1.0f), 0.01f);
}

TEST_F(ControlWidgetsTest, AnOverlayPassesPressesOnAndReleasesWhatTheFingerSlidOff) {
    Show(R"({"Jump": {"components": {"Widget": {"Size": [100, 100]}, "ButtonHandler": {"ButtonName": "Jump"}}},
             "Overlay": {"components": {"ClickableReverse": {}}}})");
    Down(CentreOf("Jump"));
    Move({10, 10});
    // The finger has left the button but is still down, so Jump stays held until the lift.
    EXPECT_TRUE(Controls::GetButton("Jump"));
    Up({10, 10});
    EXPECT_FALSE(Controls::GetButton("Jump"));

    Down(CentreOf("Jump"));
    // Switching the overlay off in mid-press must also let go of the button that it had pressed,
    // as no lift will come through it.
    At("Overlay").SetActive(false);
    EXPECT_FALSE(Controls::GetButton("Jump"));
}

}  // namespace
