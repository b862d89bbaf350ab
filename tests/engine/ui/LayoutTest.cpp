/*
 * Builds interfaces from JSON, lets the layout run and compares the areas of widgets with areas
 * worked out by hand. Areas are x, y, width and height, measured from the bottom left with y
 * upwards, on a canvas of 1920 by 1080 unless the test changes the screen. A change takes effect
 * in the next frame, so the tests call RunFrames before they look again. The later tests cover
 * labels: fitting, links, styles and misspelt names.
 */
#include "engine/ui/Label.h"
#include "tests/support/InterfaceTest.h"

namespace Engine {
namespace {

testing::AssertionResult IsAt(const Rect& found, const Rect& wanted) {
    // Adds the errors of two opposite corners, which covers place and size at once and leaves room
    // for rounding.
    if (Vector2::Distance(found.Min(), wanted.Min()) + Vector2::Distance(found.Max(), wanted.Max()) < 0.05f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("found {}, {}, {} x {}", found.x, found.y, found.width,
                                                      found.height);
}

/// Counts how often its parent's layout measures it.
class Measured final : public Component, public WidgetContent {
public:
    // Mutable because ContentHeight, which counts the calls, is const.
    mutable int Times = 0;

    float ContentWidth() const override { return 10.0f; }

    float ContentHeight(float) const override {
        ++Times;
        return 10.0f;
    }
};

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, AnchorsSizesAndMargins) {
    // Without an anchor a size is centred: (1920 - 200) / 2 + 10 = 870. A size of 0 stretches
    // between the margins: 1920 - 2 * 20 = 1880. Four margins run left, top, right, bottom, so the
    // lower edge is at 4 and the height is 1080 - 2 - 4 = 1074. With the pivot at [0.5, 1] the
    // middle of the top edge sits on the anchor, giving x = -100 and y = 540 - 100.
    const std::pair<std::string_view, Rect> cases[]{
        {R"({})", {0, 0, 1920, 1080}},
        {R"({"Size": [200, 100], "Position": [10, 20]})", {870, 510, 200, 100}},
        {R"({"Anchor": "TopRight", "Margin": 24, "Size": [200, 100]})", {1696, 956, 200, 100}},
        {R"({"Anchor": "Bottom", "Margin": [20, 10], "Size": [0, 100]})", {20, 10, 1880, 100}},
        {R"({"Margin": [1, 2, 3, 4]})", {1, 4, 1916, 1074}},
        {R"({"Anchor": "Left", "Size": [200, 100], "Pivot": [0.5, 1]})", {-100, 440, 200, 100}},
        {R"({"AnchorMin": [0.5, 0], "AnchorMax": [1, 0.5]})", {960, 0, 960, 540}},
    };
    for (const auto& [widget, area] : cases) {
        // Doubled braces are literal ones for fmt; the single pair takes the widget's fields.
        Show(fmt::format(R"({{"Plain": {{"children": {{"It": {{"components": {{"Widget": {}}}}}}}}}}})", widget));
        EXPECT_TRUE(IsAt(AreaOf("Plain/It"), area)) << widget;
    }
}

TEST_F(LayoutTest, AWidgetMovedByItsTransformStillFollowsItsCornerWhenTheScreenChanges) {
    Show(R"({"It": {"components": {"Widget": {"Anchor": "TopRight", "Size": [200, 100]}}}})");
    At("It").GetTransform().Move({-20, 0, 0});
    EXPECT_EQ(At<Widget>("It").Position(), (Vector2{-20, 0}));

    Screen::SetSize(960, 720);
    RunFrames(1);
    // The scale is 960 / 1920 = 0.5, so the widget is 100 by 50 and its offset 10: 960 - 10 - 100
    // = 850.
    EXPECT_TRUE(IsAt(AreaOf("It"), {850, 670, 100, 50}));

    // A nearly vanished screen must not spoil the stored offset, which the next size needs in
    // full: 2520 - 20 - 200 = 2300.
    Screen::SetSize(1, 1);
    RunFrames(1);
    Screen::SetSize(2520, 1080);
    RunFrames(1);
    EXPECT_TRUE(IsAt(AreaOf("It"), {2300, 980, 200, 100}));
}

TEST_F(LayoutTest, AShortenedScreenCanvasKeepsTheEdgeOfItsPivotOnTheScreen) {
    const std::pair<Vector2, Rect> cases[]{
        {{0.5f, 1.0f}, {0, 50, 960, 670}},
        {{0.5f, 0.0f}, {0, 0, 960, 670}},
        {{0.5f, 0.5f}, {0, 25, 960, 670}},
    };
    Screen::SetSize(960, 720);
    for (const auto& [pivot, area] : cases) {
        const Ref<SceneObject> screen = Spawn(R"({"components": {"Canvas": {}}})");
        RunFrames(1);
        Widget& widget = Widget::Of(*screen);
        // The edge at the pivot stays put while the height falls from 720 to 670: y = 50 keeps the
        // top, 0 the bottom, and 25 splits the loss.
        widget.SetPivot(pivot);
        widget.SetExtraSize({0, -100});  // 50 pixels at this screen's scale of one half
        EXPECT_TRUE(IsAt(widget.WorldArea(), area)) << pivot.y;
    }
}

TEST_F(LayoutTest, AWidgetFillsItsNewParent) {
    Show(R"({"Mask": {"components": {"Widget": {}}},
             "Popup": {"components": {"Widget": {"Anchor": "BottomLeft", "Size": [400, 300]}}}})");
    Transform& mask = At("Mask").GetTransform();
    mask.SetParent(At("Popup").GetTransform());
    // Reparenting keeps the world pose, so the old offset has to be cleared before the widget can
    // fill its new parent.
    mask.SetLocalPosition(Vector3::Zero);
    RunFrames(1);
    EXPECT_TRUE(IsAt(AreaOf("Popup/Mask"), {0, 0, 400, 300}));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndFollowsItsChildren) {
    Show(R"({"Row": {
        "components": {"Widget": {"Anchor": "BottomLeft", "Size": [1000, 100]}, "Row": {"Padding": 10, "Spacing": 20}},
        "children": {"Fixed": {"components": {"Widget": {"Size": [140, 40], "Anchor": "Top"}}},
                     "Spring": {},
                     "Wide": {"components": {"Widget": {"Grow": 3}}}}}})");
    // Inside the padding 980 remain; two gaps of 20 and the fixed 140 leave 800. Spring takes one
    // share of four, 200, and Wide three, 600, starting at 10 + 140 + 20 + 200 + 20 = 390.
    EXPECT_TRUE(IsAt(AreaOf("Row/Fixed"), {10, 50, 140, 40}));
    EXPECT_TRUE(IsAt(AreaOf("Row/Wide"), {390, 10, 600, 80}));

    At("Row/Spring").SetActive(false);
    RunFrames(1);
    // An inactive child gives up its gap as well as its share: 980 - 140 - 20 = 820.
    EXPECT_TRUE(IsAt(AreaOf("Row/Wide"), {170, 10, 820, 80}));

    Instantiate(At("Row/Fixed"), At("Row").GetTransform()).GetTransform().SetAsFirstSibling();
    Destroy(At("Row/Fixed"));
    // Destroy waits for the end of the frame, so the second frame is the first to be laid out
    // without the original.
    RunFrames(2);
    EXPECT_TRUE(IsAt(AreaOf("Row/Fixed(Clone)"), {10, 50, 140, 40}));
    EXPECT_TRUE(IsAt(AreaOf("Row/Wide"), {170, 10, 820, 80}));
}

TEST_F(LayoutTest, TilesWrapIntoRows) {
    Show(R"({"Tiles": {
        "components": {"Widget": {"Anchor": "BottomLeft", "Size": [250, 0], "Fit": "Height"},
                       "Tiles": {"Cell": [100, 50], "Spacing": 10}},
        "children": {"A": {}, "B": {}, "C": {}}}})");
    // Two cells and a gap take 210 of the 250, and a third would need 320. The block is centred,
    // so it starts at 20 and B at 130. C begins the lower row at the block's left edge and is not
    // centred by itself.
    EXPECT_TRUE(IsAt(AreaOf("Tiles/B"), {130, 60, 100, 50}));
    EXPECT_TRUE(IsAt(AreaOf("Tiles/C"), {20, 0, 100, 50}));
}

TEST_F(LayoutTest, APanelGrowsWithItsTextAndIsOtherwiseLeftAlone) {
    Show(R"({"Panel": {
        "components": {"Widget": {"Size": [300, 0], "Fit": "Height"}, "Column": {"Spacing": 0}},
        "children": {"Text": {"components": {"Label": {"Text": "One", "Size": 40, "LineHeight": 1}}}, "Probe": {}}}})");
    const Measured& probe = At("Panel/Probe").Add<Measured>();
    At<Label>("Panel/Text").SetText("Enough words for three lines of this text");
    RunFrames(1);
    // Three lines of 40 plus the 10 that Measured reports.
    EXPECT_FLOAT_EQ(AreaOf("Panel").height, 3 * 40 + 10);

    probe.Times = 0;
    // Setting the same text again changes nothing, so neither this nor the tap may cause another
    // measurement.
    At<Label>("Panel/Text").SetText(At<Label>("Panel/Text").Text());
    Tap("Panel");
    RunFrames(10);
    EXPECT_EQ(probe.Times, 0);
}

TEST_F(LayoutTest, TextShrinksRatherThanSplitAWordAndKnowsItsLinks) {
    Show(R"({"Tight": {"components": {"Widget": {"Size": [150, 200]}, "Label": {"Text": "Headquarters"}}},
             "Links": {"components": {"Label": {"Text": "<link=a>left</link> mmmm <link=b>right</link>"}}}})");
    const TextLayout& tight = At<Label>("Tight").Layout();
    // One line means that the word was made smaller instead of being split.
    EXPECT_EQ(tight.Lines, 1);
    EXPECT_LE(tight.Size.x, 151.0f);

    const Label& links = At<Label>("Links");
    // Ten units in from either end of the text, which puts the two points inside the outer words;
    // the centre falls on the unlinked middle.
    const Vector2 nearEnd{links.Layout().Size.x / 2 - 10, 0};
    EXPECT_EQ(links.LinkAt(CentreOf("Links") - nearEnd), "a");
    EXPECT_EQ(links.LinkAt(CentreOf("Links") + nearEnd), "b");
    EXPECT_EQ(links.LinkAt(CentreOf("Links")), std::nullopt);
}

TEST_F(LayoutTest, FieldsOverrideAStyleAndMisspeltNamesFailTheLoad) {
    // Color stands before Style in the JSON and still wins, so the style is applied first whatever
    // the order. The weight comes from the style, as no field sets it.
    Show(R"({"It": {"components": {"Label": {"Color": "amber 0.5", "Style": "Title", "OutlineColor": "black"}}}})");
    EXPECT_EQ(At<Label>("It").Weight, Typeface::Black);
    EXPECT_EQ(At<Label>("It").Color, Color::FromHex(0xFFB020, 0.5f));
    EXPECT_EQ(At<Label>("It").OutlineColor, Color::Black)
        << "the theme's names come before those of the models' palette";

    // Each entry has one misspelt name. An unknown icon in a label's text fails the load too,
    // although the parser alone would just show the tag.
    for (const std::string_view component :
         {R"("Label": {"Style": "Titel"})", R"("Label": {"Text": "<icon=stra>"})", R"("Picture": {"Icon": "stra"})",
          R"("Picture": {"Color": "ambre"})", R"("KeyControl": {"Binding": "Jmup"})"}) {
        EXPECT_THROW(Spawn(fmt::format(R"({{"components": {{{}}}}})", component)), std::exception) << component;
    }
}

}  // namespace
}  // namespace Engine
