/*
 * Plays fingers, mouse and keys against widgets laid out from JSON text and checks who hears what.
 * A test shows a layout, connects listeners or adds a recorder, sends input, then compares click
 * counts, scroll offsets or the recorded string of events. Positions are pixels on a 1920 x 1080
 * screen with y growing upwards. The order of steps matters: many tests hide, grow or cover a
 * widget between a press and its release.
 */
#include "engine/input/VirtualInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/support/InterfaceTest.h"

namespace OtherKit {

/// Shares its short name with the widget, which every layout in this file must still get.
class Button final : public Engine::Component {};
REGISTER_CLASS(Button);

}  // namespace OtherKit

namespace Engine {
namespace {

using testing::ElementsAre;

// Writes down the events that reach its object as words in order of arrival, so that one string
// comparison checks both what came and when. A space follows each word, which is why the expected
// strings end in one.
class Recorder final : public Component, public PointerHandler, public DragHandler {
public:
    std::string Heard;
    // Taken at the press, and it follows the pointer as that moves. Nothing in this class clears
    // it: where a test expects it to be empty after a release, the reference itself has noticed
    // that the pointer is gone.
    Ref<const Pointer> Held;

    void OnPointerDown(const Pointer& pointer) override {
        Heard += "down ";
        Held = pointer;
    }

    void OnPointerUp(const Pointer&) override { Heard += "up "; }
    void OnPointerClick(const Pointer&) override { Heard += "click "; }
    void OnPointerExit(const Pointer&) override { Heard += "exit "; }
    void OnDrag(const Pointer&) override { Heard += "drag "; }
    void OnDragEnd(const Pointer&) override { Heard += "end "; }
};

class PointerTest : public InterfaceTest {
protected:
    void CountClicks(std::string_view path) {
        At<Button>(path).Clicked.Connect([this] { ++clicks; });
    }

    /// Drags a finger in even steps, one a frame, and leaves it down.
    void Drag(Vector2 from, Vector2 to, int frames) {
        Down(from);
        // Counting from 1 makes the last step land on the target: from y 300 to 500 in 5 frames it
        // passes 340, 380, 420, 460 and 500. Without the casts the division would stay at 0 until
        // the last step.
        for (int frame = 1; frame <= frames; ++frame) {
            Move(Vector2::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
    }

    int clicks = 0;
};

constexpr std::string_view TwoPads = R"({
    "Left": {"components": {"Widget": {"Anchor": "Left", "Size": [900, 0]}}},
    "Right": {"components": {"Widget": {"Anchor": "Right", "Size": [900, 0]}}}})";

// Finger 0 slides from Left to x 1500, which lies on Right, yet Left keeps hearing it. It gets an
// exit and no click, as the finger is let go elsewhere. Finger 1 moves by 3 pixels, too little for
// a drag, so it still clicks.
TEST_F(PointerTest, TwoFingersEachStayWithTheWidgetThatTheyPressed) {
    Show(TwoPads);
    const Recorder& left = At("Left").Add<Recorder>();
    const Recorder& right = At("Right").Add<Recorder>();
    const Recorder& alsoRight = At("Right").Add<Recorder>();
    Down({100, 100}, 0);
    Down({1800, 100}, 1);
    Move({1500, 100}, 0);
    Move({1803, 100}, 1);
    EXPECT_EQ(left.Held->Position.x, 1500.0f);
    EXPECT_EQ(right.Held->Delta.x, 3.0f);

    Up({1500, 100}, 0);
    EXPECT_FALSE(left.Held);
    Up({1803, 100}, 1);
    EXPECT_EQ(left.Heard, "down drag exit up end ");
    EXPECT_EQ(right.Heard, "down up click ");
    EXPECT_EQ(alsoRight.Heard, right.Heard);
}

// Hiding a held widget has to end the press, or the virtual button would stay down. The record has
// an up and the end of the drag but no click, and the later move and release add nothing: the
// finger does not get its widget back when that is shown again.
TEST_F(PointerTest, AWidgetThatIsHiddenWhileHeldLetsGo) {
    Show(R"({"Fire": {"components": {"ButtonHandler": {"ButtonName": "Fire"}}}})");
    const Recorder& recorder = At("Fire").Add<Recorder>();
    Drag({100, 100}, {200, 100}, 1);
    EXPECT_TRUE(VirtualInput::Button("Fire"));

    At("Fire").SetActive(false);
    EXPECT_FALSE(VirtualInput::Button("Fire"));
    RunFrames(1);
    At("Fire").SetActive(true);
    Move({300, 100});
    Up({300, 100});
    EXPECT_EQ(recorder.Heard, "down drag up end ");
}

TEST_F(PointerTest, LosingTheWindowReleasesWithoutAClick) {
    Show(TwoPads);
    const Recorder& recorder = At("Left").Add<Recorder>();
    Down({100, 100});
    // No release is sent and the finger is still on the pad, so the up that is heard comes from
    // the pause.
    world.NotifyPause(true);
    RunFrames(1);
    EXPECT_EQ(recorder.Heard, "down up ");
}

// Over is the later sibling and lies on top of the button. A picture blocks the tap unless told
// not to, even in a group with alpha 0, while an icon or a label lets it through. A canvas of its
// own with order 15 lifts the button above the cover.
TEST_F(PointerTest, WhatLiesOverOrAroundAButtonDecidesWhetherItIsClicked) {
    struct Case {
        std::string_view Around;
        std::string_view Over;
        bool Clicks;
    };
    const Case cases[]{
        {"", R"("Picture": {})", false},
        {"", R"("Picture": {"Blocks": false})", true},
        {"", R"("Picture": {"Icon": "star"}, "Label": {"Text": "Words"})", true},
        {"", R"("Picture": {}, "WidgetGroup": {"Alpha": 0})", false},
        {"", R"("Picture": {}, "WidgetGroup": {"Blocks": false})", true},
        {R"("Canvas": {"OverridesOrder": true, "Order": 15})", R"("Picture": {})", true},
        {R"("Canvas": {"TakesTouches": false})", "", false},
        {R"("WidgetGroup": {"Interactable": false})", "", false},
        {R"("Widget": {"Anchor": "Left", "Size": [10, 10]}, "ClipMask": {})", "", false},
    };
    for (const Case& test : cases) {
        // Doubled braces stand for one brace in fmt. The width of 4000 serves the clipped case:
        // about a parent whose middle is at x 5, the button spans -1995 to 2005 and would reach
        // the tap at 960 if the mask did not cut it off.
        Show(fmt::format(R"({{"Around": {{"components": {{{}}}, "children": {{"Button": {{"components": {{
                                "Widget": {{"Size": [4000, 100]}}, "Button": {{}}}}}}}}}},
                             "Over": {{"components": {{{}}}}}}})",
                         test.Around, test.Over));
        clicks = 0;
        CountClicks("Around/Button");
        Down({960, 540});
        Up({960, 540});
        EXPECT_EQ(clicks, test.Clicks ? 1 : 0) << test.Around << " / " << test.Over;
        // Puts this layout away so that it cannot cover the next one or take its tap.
        canvas->SetActive(false);
    }
}

/// A modal window over a button, with a mask that swallows the taps around the window; the window's button is its left
/// strip.
constexpr std::string_view GrowingWindow = R"({
    "Behind": {"components": {"Button": {}}},
    "Popup": {"children": {
        "Mask": {"components": {"Picture": {}}},
        "Window": {"components": {"Picture": {}}, "children": {
            "Button": {"components": {"Widget": {"Anchor": "Left", "Size": [300, 0]}, "Button": {}}}}}}}})";

// The finger stays in place while the window changes around it. At full size the window's button
// spans 0 to 300: away from 757, but over 100, where the mask was pressed. A press one frame
// before the growth still counts for the button; one held for 60 frames does not.
TEST_F(PointerTest, ATapOnAGrowingWindowReachesItsButtonAndNothingBehindIt) {
    enum class Then { Grows, Closes, ComesUnderTheButtonBehind };
    struct Case {
        std::string_view Name;
        Vector2 Place;  ///< where the finger goes down and up, on a 1920 x 1080 screen
        int FramesBeforeGrowing;
        Then WhatTheWindowDoes;
        int WindowClicks;
    };
    // At a quarter of its size, the window spans 720 to 1200 across and its button 720 to 795.
    const Case cases[]{
        {"pressed on the small button, let go once it has grown away", {757, 540}, 1, Then::Grows, 1},
        {"pressed on the mask where the button grows in", {100, 540}, 1, Then::Grows, 1},
        {"held on the mask long before the button grows in", {100, 540}, 60, Then::Grows, 0},
        {"pressed on the mask, the window closes", {100, 540}, 1, Then::Closes, 0},
        {"pressed on the mask, another window's button comes over it",
         {100, 540},
         1,
         Then::ComesUnderTheButtonBehind,
         0},
    };
    for (const Case& test : cases) {
        Show(GrowingWindow);
        int windowClicks = 0;
        int behindClicks = 0;
        At<Button>("Popup/Window/Button").Clicked.Connect([&] { ++windowClicks; });
        At<Button>("Behind").Clicked.Connect([&] { ++behindClicks; });
        At("Popup/Window").GetTransform().SetLocalScale({0.25f, 0.25f, 0.25f});
        Down(test.Place);
        RunFrames(test.FramesBeforeGrowing);
        if (test.WhatTheWindowDoes == Then::Grows) {
            At("Popup/Window").GetTransform().SetLocalScale(Vector3::One);
        } else if (test.WhatTheWindowDoes == Then::Closes) {
            At("Popup").SetActive(false);
        } else {
            // The last sibling is on top, so this button now lies over the popup and under the
            // finger. It did not get the press and must not get the click.
            At("Behind").GetTransform().SetAsLastSibling();
        }
        Up(test.Place);
        EXPECT_EQ(windowClicks, test.WindowClicks) << test.Name;
        EXPECT_EQ(behindClicks, 0) << test.Name;
        canvas->SetActive(false);
    }
}

// The first listener destroys the canvas that holds the button being clicked. The two after it
// must still run, and the last one reads a recorder on that canvas, so the objects have to outlast
// the click. Once Tap returns, the reference to the canvas is empty.
TEST_F(PointerTest, AClicksListenersAllRunEvenIfTheFirstClosesTheScreen) {
    Show(R"({"Close": {"extends": "ui/widgets/Button"}})");
    const Recorder& recorder = At("Close").Add<Recorder>();
    At<Button>("Close").Clicked.Connect([this] {
        canvas->SetActive(false);
        Destroy(canvas);
    });
    CountClicks("Close");
    At<Button>("Close").Clicked.Connect([&] { EXPECT_EQ(recorder.Heard, "down up "); });
    Tap("Close");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(canvas);
}

// The tap in the middle gives 5 again and is silent. The drag runs past the end and stops at 10,
// which is heard. Setting 12 is cut back to 10, and a range up to 20 leaves 10 alone; a range up
// to 4 pulls the value to 4, heard again. The silent change to 1 still moves the handle, to a
// quarter of the track.
TEST_F(PointerTest, ASliderNotifiesOnlyOnRealChanges) {
    Show(R"({"It": {"extends": "ui/widgets/Slider",
                    "components": {"Slider": {"Maximum": 10, "Value": 5, "WholeNumbers": true}}}})");
    Slider& slider = At<Slider>("It");
    List<float> heard;
    slider.Changed.Connect([&](float value) { heard.push_back(value); });
    Tap("It");
    Drag(CentreOf("It"), {5000, 0}, 1);
    slider.SetValue(12.0f);
    slider.SetRange(0.0f, 20.0f);
    slider.SetRange(0.0f, 4.0f);
    slider.SetValueSilently(1.0f);
    EXPECT_THAT(heard, ElementsAre(10.0f, 4.0f));
    EXPECT_NEAR(CentreOf("It/Track/Handle").x, AreaOf("It/Track").x + AreaOf("It/Track").width / 4, 0.01f);
}

// Listens to A alone. Tapping A leaves it on, the first tap on B turns it off, and the second
// changes nothing, so one false is heard.
TEST_F(PointerTest, OneTabOfARowIsOn) {
    Show(R"({"Tabs": {"components": {"Row": {}}, "children": {
        "A": {"extends": "ui/widgets/Tab", "components": {"Toggle": {"IsOn": true}}},
        "B": {"extends": "ui/widgets/Tab"}}}})");
    List<bool> heard;
    At<Toggle>("Tabs/A").Changed.Connect([&](bool isOn) { heard.push_back(isOn); });
    Tap("Tabs/A");
    Tap("Tabs/B");
    Tap("Tabs/B");
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_FALSE(At("Tabs/A/Mark").IsActive());
    EXPECT_TRUE(At("Tabs/B/Mark").IsActive());
}

TEST_F(PointerTest, DraggingAListScrollsItInAPauseAndClicksNothing) {
    Show(R"({"List": {"extends": "ui/widgets/ScrollList", "children": {"Viewport/Content": {"children": {
        "Item": {"extends": "ui/widgets/Button", "components": {"Widget": {"Size": [0, 1500]}}}}}}}})");
    const ScrollView& view = At<ScrollView>("List");
    CountClicks("List/Viewport/Content/Item");
    // With game time stopped, dragging, coasting and springing back must still work.
    Time::SetScale(0.0f);
    // Moving up by 200 scrolls by the same 200. The item is 1500 high in a view of 1080, so the
    // furthest offset at rest is 420.
    Drag({900, 300}, {900, 500}, 5);
    EXPECT_NEAR(view.Offset(), 200.0f, 0.01f);

    Up({900, 500});
    RunFrames(120);
    EXPECT_NEAR(view.Offset(), 1500.0f - 1080.0f, 0.01f) << "it coasts to the end and springs back";
    EXPECT_EQ(clicks, 0);

    Send(MouseMoveEvent{{900, 500}, {}});
    Send(MouseWheelEvent{99.0f});
    EXPECT_NEAR(view.Offset(), 0.0f, 0.01f);
    Tap("List");
    EXPECT_EQ(clicks, 1);
}

// Five items take 5 * 212 - 12 = 1048 of the 1080 there are; a sixth would need 1260. Of 8 items
// that leaves 3 to scroll past, so the second turn, by 9, stops at 3 * 212 = 636.
TEST_F(PointerTest, AListOfWholeItemsEndsAfterTheLastThatFitsAndTurnsByItems) {
    std::string items;
    for (int index = 0; index < 8; ++index) {
        items += (index ? ", " : "") +
                 fmt::format(R"("Item{}": {{"components": {{"Widget": {{"Size": [0, 200]}}}}}})", index);
    }
    Show(fmt::format(R"({{"List": {{"extends": "ui/widgets/ScrollList",
        "components": {{"ScrollView": {{"ShowsWholeItems": true}}}},
        "children": {{"Viewport/Content": {{"children": {{{}}}}}}}}}}})",
                     items));
    ScrollView& view = At<ScrollView>("List");
    RunFrames(2);
    // Items of 200 with gaps of 12: five fit whole on a screen 1080 high.
    EXPECT_NEAR(At<Widget>("List/Viewport").Size().y, 5 * 212.0f - 12.0f, 0.01f);
    EXPECT_NEAR(At<Widget>("List/Rail").Size().y, 5 * 212.0f - 12.0f, 0.01f);

    Send(MouseMoveEvent{{900, 500}, {}});
    Send(MouseWheelEvent{-1.0f});
    EXPECT_NEAR(view.Offset(), 212.0f, 0.01f);
    Send(MouseWheelEvent{-9.0f});
    EXPECT_NEAR(view.Offset(), 3 * 212.0f, 0.01f) << "the last item ends where the viewport does";

    At("List/Viewport/Content/Item7").SetActive(false);
    At("List/Viewport/Content/Item6").SetActive(false);
    At("List/Viewport/Content/Item5").SetActive(false);
    RunFrames(2);
    EXPECT_NEAR(At<Widget>("List/Viewport").Size().y, 1080.0f, 0.01f) << "all that is left fits";
}

// The drag of 250 is less than half a page of 600, yet the pager, let go in motion, goes on to B
// and centres it. Pages count from 0, so B is reported as 1.
TEST_F(PointerTest, APagerRestsWithAPageInTheMiddle) {
    Show(R"({"Pager": {"extends": "ui/widgets/Pager", "children": {"Viewport/Content": {"children": {
        "A": {"components": {"Widget": {"Size": [600, 0]}}},
        "B": {"components": {"Widget": {"Size": [600, 0]}}},
        "C": {"components": {"Widget": {"Size": [600, 0]}}}}}}}})");
    PagedScrollView& pager = At<PagedScrollView>("Pager");
    List<int> heard;
    pager.PageChanged.Connect([&](int page) { heard.push_back(page); });
    RunFrames(60);
    Drag({1200, 500}, {950, 500}, 10);
    Up({950, 500});
    RunFrames(60);
    EXPECT_NEAR(CentreOf("Pager/Viewport/Content/B").x, 960.0f, 0.1f);

    // Page 9 of three is cut back to 2, the last; NextPage from there changes nothing and is not
    // reported.
    pager.GoToPage(9);
    pager.NextPage();
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(PointerTest, AStripOfWholeItemsStartsAtItsLeftAndScrollsOnlyToKeepThePageInView) {
    std::string items;
    for (char name = 'A'; name <= 'H'; ++name) {
        items += (name == 'A' ? "" : ", ") +
                 fmt::format(R"("{}": {{"components": {{"Widget": {{"Size": [400, 0]}}}}}})", name);
    }
    Show(fmt::format(R"({{"Pager": {{"extends": "ui/widgets/Pager",
        "components": {{"PagedScrollView": {{"ShowsWholeItems": true, "Frame": "./Tray"}}}},
        "children": {{"Tray": {{"components": {{"Widget": {{}}}}}},
                      "Viewport/Content": {{"children": {{{}}}}}}}}}}})",
                     items));
    PagedScrollView& pager = At<PagedScrollView>("Pager");
    List<int> heard;
    pager.PageChanged.Connect([&](int page) { heard.push_back(page); });
    RunFrames(60);
    // Items of 400 with gaps of 16: four fit whole on a screen 1920 wide, and the first starts at the left.
    constexpr float Pitch = 416.0f;
    EXPECT_NEAR(AreaOf("Pager/Viewport").width, 4 * Pitch - 16.0f, 0.01f);
    EXPECT_NEAR(AreaOf("Pager/Tray").width, 4 * Pitch - 16.0f, 0.01f) << "the frame ends with the viewport";
    EXPECT_NEAR(AreaOf("Pager/Viewport/Content/A").x, AreaOf("Pager/Viewport").x, 0.01f);

    const auto settle = [&] { RunFrames(90); };
    // Page 5 is the sixth item. To be the last of four in view it needs items 0 and 1 scrolled
    // away, an offset of 832. Items 2 to 5 then show, so going to page 3 moves nothing.
    pager.GoToPage(5);
    settle();
    EXPECT_NEAR(pager.Offset(), 2 * Pitch, 0.1f) << "the page ends where the viewport does";
    pager.GoToPage(3);
    settle();
    EXPECT_NEAR(pager.Offset(), 2 * Pitch, 0.1f) << "a page in view needs no scrolling";

    // A slow drag of a little more than an item comes to rest on the next one, and the page is still in view.
    Drag({1200, 500}, {700, 500}, 30);
    // Holding still takes the speed out of the drag before the release. 832 + 500 = 1332 is
    // nearest to 3 * 416 = 1248, where items 3 to 6 show, so page 3 stays.
    RunFrames(10);
    Up({700, 500});
    settle();
    EXPECT_NEAR(pager.Offset(), 3 * Pitch, 0.1f);
    EXPECT_EQ(pager.Page(), 3);

    // Dragged out of view, the page goes to the nearest item in view; the strip stops where its last item is whole.
    Drag({1600, 500}, {400, 500}, 30);
    RunFrames(10);
    Up({400, 500});
    settle();
    EXPECT_NEAR(pager.Offset(), 4 * Pitch, 0.1f);
    EXPECT_THAT(heard, ElementsAre(5, 3, 4));
}

constexpr std::string_view GameControls = R"({
    "Stick": {"extends": "ui/widgets/Stick"},
    "Fire": {"extends": "ui/widgets/HoldControl", "components": {"Widget": {"Anchor": "Right"},
             "ButtonHandler": {"ButtonName": "Fire"}, "KeyControl": {"Binding": "Fire"}}},
    "GetIn": {"extends": "ui/widgets/TapControl", "components": {"KeyControl": {"Binding": "Vehicle"}}},
    "Dialog": {"extends": "ui/widgets/Dialog", "active": false}})";

// What counts is the state of the control when the key goes down. The second press falls under the
// dialog. The third starts while GetIn is hidden, and showing it before the release does not make
// a click of it.
TEST_F(PointerTest, AKeyWorksItsControlOnlyWhileThatIsShownAndNotCovered) {
    Show(GameControls);
    CountClicks("GetIn");
    const auto press = [this] {
        Key("F", true);
        Key("F", false);
    };
    EXPECT_EQ(At<Label>("GetIn/Key").Text(), "F");
    press();
    EXPECT_EQ(clicks, 1);

    At("Dialog").SetActive(true);
    press();
    At("Dialog").SetActive(false);
    At("GetIn").SetActive(false);
    Key("F", true);
    At("GetIn").SetActive(true);
    RunFrames(20);
    Key("F", false);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AWindowThatOpensOverATapInProgressDoesNotTakeItsClick) {
    Show(GameControls);
    CountClicks("GetIn");
    const Vector2 button = CentreOf("GetIn");
    // Opens the dialog between a press and its release, then closes it so that the next call
    // starts uncovered. Taking both steps as arguments puts a finger and a key to the same test.
    const auto coverWhile = [this](auto&& press, auto&& release) {
        press();
        At("Dialog").SetActive(true);
        RunFrames(20);
        release();
        At("Dialog").SetActive(false);
    };
    coverWhile([&] { Down(button); }, [&] { Up(button); });
    coverWhile([&] { Key("F", true); }, [&] { Key("F", false); });
    EXPECT_EQ(clicks, 2);

    // Slid off the button, or dragged, a finger clicks nothing, covered or not.
    coverWhile([&] { Down(button); }, [&] { Up(button + Vector2{400, 0}); });
    coverWhile([&] { Drag(button, button + Vector2{0, 30}, 3); }, [&] { Up(button); });
    EXPECT_EQ(clicks, 2);
}

// The keys act as a finger on the stick, whose pull is the way from its press point. The dialog
// makes it let go though the keys stay down; after that closes, the hold returns without a new key
// press.
TEST_F(PointerTest, DirectionKeysDragAStickAndTakeHoldAgainAfterADialog) {
    Show(GameControls);
    const Recorder& stick = At("Stick").Add<Recorder>();
    const auto pull = [&] { return (stick.Held->Position - stick.Held->PressPosition).Normalized(); };
    Key("W", true);
    EXPECT_TRUE(pull().Approximately(Vector2::Up));
    Key("D", true);
    EXPECT_TRUE(pull().Approximately(Vector2::One.Normalized()));

    At("Dialog").SetActive(true);
    RunFrames(12);
    EXPECT_FALSE(stick.Held);
    At("Dialog").SetActive(false);
    RunFrames(12);
    EXPECT_TRUE(stick.Held);

    Key("W", false);
    Key("D", false);
    EXPECT_FALSE(stick.Held);
}

TEST_F(PointerTest, TheCapturedMouseLooksAndFiresUntilAPanelFreesIt) {
    Show(GameControls);
    VirtualAxis lookPad;
    lookPad.Register("Horizontal_R");
    lookPad.Set(0.5f);
    const MouseMoveEvent sweep{{10, 900}, {192, 0}};
    Send(sweep);
    Send(MouseButtonEvent{0, true, {10, 900}});
    EXPECT_FALSE(VirtualInput::Button("Fire"));
    Send(MouseButtonEvent{0, false, {10, 900}});

    Key("Tab", true);
    Send(sweep);
    // The pad's 0.5 plus 0.1 from the sweep of 192: the mouse adds to the pad and does not replace
    // it. Its share is gone by the next event, which reads 0.5 again.
    EXPECT_FLOAT_EQ(VirtualInput::Axis("Horizontal_R"), 0.6f);
    Send(MouseButtonEvent{0, true, {10, 900}});
    EXPECT_FLOAT_EQ(VirtualInput::Axis("Horizontal_R"), 0.5f);
    EXPECT_TRUE(VirtualInput::Button("Fire"));
    EXPECT_TRUE(Input::Touches().empty());

    At("Dialog").SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(Screen::IsCursorLocked());
    // No release was sent for the mouse button, so opening the dialog has to let go of Fire by
    // itself.
    EXPECT_FALSE(VirtualInput::Button("Fire"));
    At("Dialog").SetActive(false);
    RunFrames(12);
    EXPECT_TRUE(Screen::IsCursorLocked());
}

TEST_F(PointerTest, AClickThatComesWithTheCaptureKeyIsReadAsTheKeyLeavesTheMouse) {
    Show(GameControls);
    CountClicks("GetIn");
    const Vector2 button = CentreOf("GetIn");
    // On a slow machine the key and a quick click arrive in one frame.
    const auto clickWithTheKey = [&] {
        // Fed with no frame in between, so that all four events are waiting when the first frame
        // runs. The click is then judged by the state that the key leads to: freed, the mouse
        // clicks the control; captured, it presses nothing.
        Input::Feed(KeyEvent{"Tab", true});
        Input::Feed(MouseButtonEvent{0, true, button});
        Input::Feed(KeyEvent{"Tab", false});
        Input::Feed(MouseButtonEvent{0, false, button});
        RunFrames(4);
    };

    Key("Tab", true);
    Key("Tab", false);
    ASSERT_TRUE(Screen::IsCursorLocked());
    clickWithTheKey();
    EXPECT_FALSE(Screen::IsCursorLocked());
    EXPECT_EQ(clicks, 1) << "the click that frees the mouse is one on the control beneath it";

    clickWithTheKey();
    EXPECT_TRUE(Screen::IsCursorLocked());
    EXPECT_EQ(clicks, 1) << "the click that captures the mouse presses nothing";
}

}  // namespace
}  // namespace Engine
