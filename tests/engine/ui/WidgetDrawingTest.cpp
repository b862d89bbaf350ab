#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/debug/DebugGui.h"
#include "tests/support/InterfaceTest.h"

namespace Engine {
namespace {

/// Each widget is white on a black screen, at a tenth of the reference size.
class WidgetDrawingTest : public InterfaceTest {
protected:
    WidgetDrawingTest() {
        Screen::SetSize(192, 108);
        camera = Spawn(R"({"components": {"Camera": {"FieldOfView": 90, "Clear": "Color", "Background": "black"}}})")
                     .Find<Camera>();
    }

    /// What is drawn at a grid of points 20 pixels apart around the middle: "#" for light and "." for dark.
    std::string Sample() {
        Graphics& graphics = SystemOf<Graphics>();
        world.DrawNow();
        const Image picture = graphics.Screenshot();
        std::string rows;
        for (const int y : {84, 64, 44, 24}) {
            rows += rows.empty() ? "" : " ";
            for (const int x : {66, 86, 106, 126}) {
                rows += picture.At(x, y).r > 127 ? '#' : '.';
            }
        }
        return rows;
    }

    Ref<Camera> camera;
};

TEST_F(WidgetDrawingTest, PanelsFillsAndMasksCoverTheRightPixels) {
    const std::pair<std::string_view, std::string_view> cases[]{
        {R"("Picture": {})", "#### #### #### ####"},
        {R"("Picture": {"Radius": 999})", ".##. #### #### .##."},
        {R"("Picture": {"Ring": 200})", "#### #..# #..# ####"},
        {R"("Picture": {"FillAmount": 0.3})", "#... #... #... #..."},
        {R"("Picture": {"FillAmount": 0.3, "Fill": "Down"})", "#### .... .... ...."},
        {R"("Picture": {"FillAmount": 0.75, "Fill": "Clockwise"})", "..## ..## #### ####"},
        {R"("Picture": {"FillAmount": 0.25, "Fill": "Anticlockwise"})", "##.. ##.. .... ...."},
        {R"("Picture": {}, "ClipMask": {"Overhang": -200})", ".... .##. .##. ...."},
        {R"("Picture": {}, "WidgetGroup": {"Alpha": 0.4})", ".... .... .... ...."},
        {R"("Picture": {"Icon": "stop"})", ".... .##. .##. ...."},
        {R"("Label": {"Text": "<icon=stop>", "Size": 600})", ".... .##. .##. ...."},
        {R"("Picture": {"Material": {"extends": "ui/Materials#RoundHole", "Properties": {"Floats": {"_HoleSize": 400}}}})",
         "#### #..# #..# ####"},
    };
    for (const auto& [components, pixels] : cases) {
        Show(fmt::format(R"({{"It": {{"components": {{"Widget": {{"Size": [800, 800]}}, {}}}}}}})", components));
        EXPECT_EQ(Sample(), pixels) << components;
        canvas->SetActive(false);
    }
}

TEST_F(WidgetDrawingTest, AWholeScreenTakesAFewDrawCalls) {
    const Graphics& graphics = SystemOf<Graphics>();
    world.DrawNow();
    const int bare = graphics.LastFrameCounts().DrawCalls;
    Instantiate(Template::Load("ui/sheet/WidgetSheet"));
    world.DrawNow();
    EXPECT_THAT(graphics.LastFrameCounts().DrawCalls - bare, testing::AllOf(testing::Gt(0), testing::Lt(10)));
}

TEST_F(WidgetDrawingTest, AWorldCanvasIsSeenAndTouchedThroughACamera) {
    canvas = Spawn(R"({"position": [0, 0, 5.4], "scale": 0.01,
        "components": {"Canvas": {"Space": "World"}, "Widget": {"Size": [800, 800]}},
        "children": {"It": {"components": {"Widget": {"Anchor": "TopRight", "Size": [400, 400]},
                                           "Picture": {}, "Button": {}}}}})");
    EXPECT_EQ(Sample(), "..## ..## .... ....");

    int clicks = 0;
    At<Button>("It").Clicked.Connect([&] { ++clicks; });
    canvas->Find<Canvas>()->TouchCamera = camera;
    for (const Vector2 place : {Vector2{126, 84}, Vector2{86, 84}}) {
        Down(place);
        Up(place);
    }
    EXPECT_EQ(clicks, 1);
}

class DebugMenu final : public Component {
public:
    int Clicks = 0;

protected:
    void OnFrame() override {
        Clicks += DebugGui::Button({0, 0, 50, 20}, "Go") ? 1 : 0;
        DebugGui::Fill({56, 14, 40, 40}, Color::White);
    }
};

TEST_F(WidgetDrawingTest, TheDebugInterfaceCountsFromTheTopAndTakesTaps) {
    DebugMenu& menu = SceneObject::Create("Menu").Add<DebugMenu>();
    RunFrames(2);
    Down({25, 98});
    Up({25, 98});
    EXPECT_EQ(menu.Clicks, 1);
    EXPECT_EQ(Sample(), "##.. ##.. .... ....");

    menu.SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(Sample(), ".... .... .... ....");
}

}  // namespace
}  // namespace Engine
