/*
 * Checks how widgets are drawn, by the pixels they leave, the triangles they take and the draw
 * calls they cost. Some tests go all the way from a layout to a screenshot, often read at a coarse
 * grid of points. Others call the painter directly and examine its triangles, which must cover all
 * that the shader colours without spending much on blank parts. Screen positions count from the
 * bottom left, except in the debug interface, which counts from the top.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/frame/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/debug/DebugGui.h"
#include "engine/ui/drawing/GlyphAtlas.h"
#include "engine/ui/drawing/WidgetPainter.h"
#include "tests/support/InterfaceTest.h"

namespace Engine {
namespace {

/// Each widget is white on a black screen, at a tenth of the reference size.
class WidgetDrawingTest : public InterfaceTest {
protected:
    // At a tenth of 1920 x 1080, a centred widget of 800 units covers 80 pixels, from 56 to 136
    // across and 14 to 94 up. The outer points of the sampling grid lie 10 pixels inside that.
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
        // Takes the highest row first, as y counts from the bottom, so the string reads like the
        // picture from top to bottom.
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

// Ten units are one pixel. Radius 999 is cut down to a circle of 40 pixels, which misses the
// grid's corner points, 42.4 from the middle, but holds those at 31.6. A ring of 200 is 20 pixels
// wide and leaves the inner four dark. A fill of 0.3 ends 24 pixels in, between the first two
// columns. Alpha 0.4 gives white a value of about 102, which reads as dark.
TEST_F(WidgetDrawingTest, PanelsFillsAndMasksCoverTheRightPixels) {
    const std::pair<std::string_view, std::string_view> cases[]{
        {R"("Picture": {})", "#### #### #### ####"},
        {R"("Picture": {"Radius": 999})", ".##. #### #### .##."},
        {R"("Picture": {"Ring": 200})", "#### #..# #..# ####"},
        {R"("Picture": {"Ring": 100, "Radius": 999})", ".##. #..# #..# .##."},
        {R"("Picture": {"Ring": 120, "Radius": 160})", "#### #..# #..# ####"},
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

/// The screen pixels that a painter's triangles take up, each counted as often as it is shaded.
float ShadedArea(const DrawList& list) {
    // Adds half the cross product of two sides for each triangle, without its sign, so the winding
    // does not matter; depth is ignored. Testing first + 2 against the size keeps an empty list
    // out of the loop, where size() - 2 would wrap around.
    float area = 0.0f;
    const std::vector<std::uint32_t>& order = list.Indices();
    for (std::size_t first = 0; first + 2 < order.size(); first += 3) {
        const Vector3 a = list.Vertices()[order[first]].Position;
        const Vector3 b = list.Vertices()[order[first + 1]].Position;
        const Vector3 c = list.Vertices()[order[first + 2]].Position;
        area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
}

// The limits leave room for coarse triangles: a line of 7 around a radius of 150 covers about 7%
// of its box, and 60% may be shaded. The lower check is there because an empty list would meet any
// limit.
TEST_F(WidgetDrawingTest, ALineAlongAnEdgeLeavesTheMiddleUnshaded) {
    struct Case {
        Rect Area;
        float Radius;
        float Width;
        float MostShaded;  ///< share of the box
    };
    const Case cases[]{
        {{0, 0, 300, 300}, 150, 7, 0.60f},   // the ring of a round map
        {{0, 0, 300, 300}, 150, 2, 0.55f},   // its outline
        {{0, 0, 400, 40}, 20, 3, 0.55f},     // a bar's round ends
        {{0, 0, 600, 200}, 16, 2, 0.15f},    // a panel's outline
        {{0, 0, 300, 200}, 0, 4, 0.12f},     // square corners
        {{0, 0, 300, 200}, 12, 150, 1.05f},  // too wide to leave anything out
    };
    GlyphAtlas atlas;
    for (const Case& each : cases) {
        DrawList list(View::OfPixels({1920, 1080}));
        WidgetPainter painter(list, atlas);
        painter.Begin({.Origin = {100, 100, 0}, .Right = Vector3::Right, .Up = Vector3::Up});
        painter.Stroke(each.Area, each.Radius, each.Width, {});
        const float boxArea = each.Area.width * each.Area.height;
        EXPECT_LE(ShadedArea(list), each.MostShaded * boxArea) << each.Radius << " " << each.Width;
        EXPECT_GT(ShadedArea(list), 0.0f);
    }
}

/// Whether a point on the screen lies in one of a painter's triangles.
bool IsShaded(const DrawList& list, Vector2 point) {
    // A point is inside when it lies on the same side of all three edges. Both signs are accepted,
    // so the winding does not matter, and 0 counts as inside, so a point on a seam between two
    // triangles is not missed.
    const std::vector<std::uint32_t>& order = list.Indices();
    for (std::size_t first = 0; first + 2 < order.size(); first += 3) {
        const Vector2 a = list.Vertices()[order[first]].Position.XY();
        const Vector2 b = list.Vertices()[order[first + 1]].Position.XY();
        const Vector2 c = list.Vertices()[order[first + 2]].Position.XY();
        const auto side = [&](Vector2 from, Vector2 to) {
            return (to.x - from.x) * (point.y - from.y) - (point.x - from.x) * (to.y - from.y);
        };
        const float ab = side(a, b);
        const float bc = side(b, c);
        const float ca = side(c, a);
        if ((ab >= 0.0f && bc >= 0.0f && ca >= 0.0f) || (ab <= 0.0f && bc <= 0.0f && ca <= 0.0f)) {
            return true;
        }
    }
    return false;
}

/// How far a point lies outside a box with rounded corners, as the widget shader measures it.
float DistanceOutside(Vector2 point, const Rect& box, float radius) {
    // Negative inside, 0 on the edge. For a box of 300 with radius 150, the middle gives -150, and
    // the box's corner gives 212.1 - 150 = 62.1, as it lies well outside the circle.
    const Vector2 fromCentre = point - box.Center();
    const Vector2 corner =
        Vector2{std::abs(fromCentre.x), std::abs(fromCentre.y)} - box.Size() * 0.5f + Vector2::One * radius;
    return Vector2::Max(corner, Vector2::Zero).Length() + std::min(std::max(corner.x, corner.y), 0.0f) - radius;
}

TEST_F(WidgetDrawingTest, OnTheScreenTheBlankCornersOfRoundShapesAndTheBlankAroundGlyphsAreNotShaded) {
    struct Case {
        const char* Name;
        float Blur;
        float Width;  ///< of a line along the edge; 0 for a filled shape
        float Radius;
        float MostShaded;  ///< share of the rectangle that the shape is painted in
    };
    const Rect area{0, 0, 300, 300};
    const Case cases[]{
        {"a round button", 0, 0, 150, 0.86f},
        {"its blurred shadow", 20, 0, 150, 0.88f},
        {"the ring of a round map", 0, 7, 150, 0.45f},
        {"a rounded panel", 0, 0, 80, 0.97f},
        {"a small badge, whose corners would not pay for the triangles they add", 0, 0, 12, 1.0f},
    };
    GlyphAtlas atlas;
    const Material& plain = Material::Create("Widget", BlendMode::Alpha);
    const float pixel = 1.5f;  // widget units a pixel
    for (const Case& each : cases) {
        // The corners are expected to be trimmed when the pixel size is exact; otherwise a filled
        // shape takes its whole rectangle. What the shader colours has to be covered both ways.
        for (const bool isOnScreen : {false, true}) {
            DrawList list(View::OfPixels({1920, 1080}));
            WidgetPainter painter(list, atlas);
            painter.Begin({.Origin = {100, 100, 0},
                           .Right = Vector3::Right / pixel,
                           .Up = Vector3::Up / pixel,
                           .PixelSize = pixel,
                           .IsPixelSizeExact = isOnScreen,
                           .Material = &plain});
            if (each.Blur > 0.0f) {
                // The radius passed is smaller by half the blur, 140 for 150 and 20, while the
                // check below still measures from 150.
                painter.BlurredBox(area, each.Radius - 0.5f * each.Blur, each.Blur, {});
            } else if (each.Width > 0.0f) {
                painter.Stroke(area, each.Radius, each.Width, {});
            } else {
                painter.Box(area, each.Radius, {});
            }
            // Every point that the shader covers in part is still painted; a line leaves out the middle.
            const float reach = 0.5f * (pixel + each.Blur);
            const float leftOut = each.Width > 0.0f ? -each.Width - reach : -Math::Infinity;
            for (float x = -30.0f; x <= 330.0f; x += 1.0f) {
                for (float y = -30.0f; y <= 330.0f; y += 1.0f) {
                    const float outside = DistanceOutside({x, y}, area, each.Radius);
                    if (outside < reach && outside > leftOut) {
                        ASSERT_TRUE(IsShaded(list, Vector2{100.0f + x / pixel, 100.0f + y / pixel}))
                            << each.Name << " at " << x << ", " << y;
                    }
                }
            }
            // Side of the painted rectangle in pixels, with a margin of a pixel and half the blur
            // all round: (300 + 3) / 1.5 = 202 for a sharp shape. A circle fills about 79% of its
            // square, so the limit of 0.86 allows little waste.
            const float grown = (area.width + 2.0f * (pixel + 0.5f * each.Blur)) / pixel;
            // Off the screen, and where it would not pay, all of a filled shape's rectangle is shaded.
            const bool isTrimmed = isOnScreen && each.MostShaded < 1.0f;
            if (isTrimmed) {
                EXPECT_LE(ShadedArea(list), each.MostShaded * grown * grown) << each.Name;
            } else {
                EXPECT_GE(ShadedArea(list), each.Width > 0.0f ? 0.0f : 0.999f * grown * grown) << each.Name;
            }
        }
    }

    // A glyph is painted over its ink and the soft edge of its outline, not over all of its field.
    const float em = 60.0f;
    const GlyphAtlas::Glyph glyph = atlas.Find(Typeface::Bold, U'O');
    const float texel = em / glyph.TexelsPerEm;
    const Rect field = Rect::FromCorners(glyph.Area.Min() * em, glyph.Area.Max() * em);
    // The field reaches past the ink by Spread texels on all sides; taking them off at this
    // glyph's size leaves the ink itself.
    const Rect ink = field.Grown(-GlyphAtlas::Spread * texel);
    for (const float outline : {0.0f, 2.0f}) {
        DrawList list(View::OfPixels({1920, 1080}));
        WidgetPainter painter(list, atlas);
        painter.Begin({.Right = Vector3::Right,
                       .Up = Vector3::Up,
                       .PixelSize = 1.0f,
                       .IsPixelSizeExact = true,
                       .Material = &plain});
        painter.Glyph(Typeface::Bold, U'O', {}, em, {}, outline);
        const Rect reached = ink.Grown(outline + 0.5f);
        for (const Vector2 corner :
             {reached.Min(), reached.Max(), Vector2{reached.x, reached.Max().y}, Vector2{reached.Max().x, reached.y}}) {
            EXPECT_TRUE(IsShaded(list, corner)) << outline;
        }
        EXPECT_LT(ShadedArea(list), 0.9f * field.width * field.height) << outline;
    }
}

// What is left has to be one rectangle, so a band in the middle is ignored. In the third case the
// bands 0 to 10 and 8 to 12 join at the bottom and another takes 45 to 50 at the top, which leaves
// y 12 and height 33. Bands that cover everything leave a height of 0.
TEST(UnhiddenTest, OnlyOpaqueBandsFromSideToSideAtTheBottomOrTopHideThePicture) {
    const Vector2 size{100, 50};
    const std::pair<std::vector<Rect>, Rect> cases[]{
        {{}, {0, 0, 100, 50}},
        {{{0, 0, 100, 10}}, {0, 10, 100, 40}},
        {{{0, 0, 100, 10}, {-5, 8, 110, 4}, {0, 45, 100, 5}}, {0, 12, 100, 33}},
        {{{0, 0, 99, 10}}, {0, 0, 100, 50}},                     // not from side to side
        {{{0, 20, 100, 10}}, {0, 0, 100, 50}},                   // in the middle
        {{{0, 0, 100, 30}, {0, 25, 100, 25}}, {0, 50, 100, 0}},  // all of it
    };
    for (const auto& [occluders, unhidden] : cases) {
        const Rect found = UnhiddenBetweenBands(size, occluders);
        EXPECT_EQ(found, unhidden) << found.y << " " << found.height;
    }
}

TEST_F(WidgetDrawingTest, TheWorldIsLeftOutOnlyUnderAnOpaqueBandOfTheInterface) {
    camera->Background = Color::White;
    Spawn(R"({"position": [0, 0, 0.4], "scale": 3, "components": {"MeshRenderer": {"Mesh": "models/weapons/Glock"}}})");
    Graphics& graphics = SystemOf<Graphics>();
    world.DrawNow();
    const Image bare = graphics.Screenshot();
    // Hides the band again after the screenshot, so that the next colour is drawn over the bare
    // world and not over this band.
    const auto picture = [&](std::string_view color) {
        Show(fmt::format(R"({{"Band": {{"components": {{"Widget": {{"Anchor": "Bottom", "Size": [0, 300]}},
            "Picture": {{"Color": "{}"}}, "ClipMask": {{}}}}}}}})",
                         color));
        world.DrawNow();
        Image shown = graphics.Screenshot();
        canvas->SetActive(false);
        return shown;
    };
    // Above the band the world is drawn as ever; under an opaque band nothing of it shows, under another it does.
    const auto isSameAbove = [&](const Image& shown) {
        // The band of 300 units covers rows 0 to 29. Starting at 31 leaves out the row next to its
        // edge.
        for (int y = 31; y < bare.Height(); ++y) {
            for (int x = 0; x < bare.Width(); ++x) {
                if (!(shown.At(x, y) == bare.At(x, y))) {
                    return false;
                }
            }
        }
        return true;
    };
    const Image underOpaque = picture("#000000");
    EXPECT_TRUE(isSameAbove(underOpaque));
    EXPECT_EQ(underOpaque.At(5, 10).r, 0);
    const Image underHalf = picture("#00000080");
    EXPECT_TRUE(isSameAbove(underHalf));
    EXPECT_NEAR(underHalf.At(5, 10).r, bare.At(5, 10).r / 2, 3);

    // Counts the world alone, with the bands hidden. The opaque cover adds drawing of its own, yet
    // the total must fall, because the world beneath it is left out.
    world.DrawNow();
    const int withWorld = graphics.LastFrameCounts().DrawCalls;
    Show(R"({"Cover": {"components": {"Widget": {}, "Picture": {"Color": "#000000"}, "ClipMask": {}}}})");
    world.DrawNow();
    EXPECT_LT(graphics.LastFrameCounts().DrawCalls, withWorld);
}

/// Shows the picture a quarter of the screen higher up, as an effect that reads beside its pixels might.
struct LiftingEffect final : Component, ImageEffect {
    const Material* PrepareEffect(Vector2 /*pictureSize*/) override {
        Material& lifting = Material::Create("Unlit");
        // Keeps the scale and shifts the reading point down by a quarter of the screen: a pixel
        // shows what lies 27 of the 108 rows below it.
        lifting.SetVector(std::string(Material::TilingName), {1, 1, 0, -0.25f});
        return &lifting;
    }
};

// The effect carries pixels from under the band to where they can be seen, so the world has to be
// drawn there even though the band is opaque.
TEST_F(WidgetDrawingTest, ACameraWithAnEffectDrawsUnderAnOpaqueBandToo) {
    camera->Background = Color::White;
    camera->GetObject().Add<LiftingEffect>();
    Show(
        R"({"Band": {"components": {"Widget": {"Anchor": "Bottom", "Size": [0, 300]}, "Picture": {"Color": "black"}}}})");
    world.DrawNow();
    const Image shown = SystemOf<Graphics>().Screenshot();
    // The band covers the lowest 30 pixels; 13 pixels up lies under it, and shows 27 pixels higher.
    EXPECT_EQ(shown.At(5, 40).r, 255);
    EXPECT_EQ(shown.At(5, 10).r, 0);
}

// The difference from the bare world is what the interface adds. It has to be above 0, or a sheet
// that draws nothing would pass.
TEST_F(WidgetDrawingTest, AWholeScreenTakesAFewDrawCalls) {
    const Graphics& graphics = SystemOf<Graphics>();
    world.DrawNow();
    const int bare = graphics.LastFrameCounts().DrawCalls;
    Instantiate(Template::Load("ui/sheet/WidgetSheet"));
    world.DrawNow();
    EXPECT_THAT(graphics.LastFrameCounts().DrawCalls - bare, testing::AllOf(testing::Gt(0), testing::Lt(10)));
}

TEST_F(WidgetDrawingTest, AWorldCanvasIsSeenAndTouchedThroughACamera) {
    // Stored in the fixture's canvas without Show, so that At finds the button. 800 units at a
    // scale of 0.01 make a square of 8 straight ahead of the camera, and the button is its top
    // right quarter.
    canvas = Spawn(R"({"position": [0, 0, 5.4], "scale": 0.01,
        "components": {"Canvas": {"Space": "World"}, "Widget": {"Size": [800, 800]}},
        "children": {"It": {"components": {"Widget": {"Anchor": "TopRight", "Size": [400, 400]},
                                           "Picture": {}, "Button": {}}}}})");
    EXPECT_EQ(Sample(), "..## ..## .... ....");

    int clicks = 0;
    At<Button>("It").Clicked.Connect([&] { ++clicks; });
    canvas->Find<Canvas>()->TouchCamera = camera;
    // The second place is left of the middle at 96 and misses the button, so of the two taps one
    // counts.
    for (const Vector2 place : {Vector2{126, 84}, Vector2{86, 84}}) {
        Down(place);
        Up(place);
    }
    EXPECT_EQ(clicks, 1);
}

// Asks for its button and its box anew in OnFrame and learns of a click from the return value.
// With the component disabled nothing asks for them, and they vanish.
class DebugMenu final : public Component {
public:
    int Clicks = 0;

protected:
    void OnFrame() override {
        Clicks += DebugGui::Button({0, 0, 50, 20}, "Go") ? 1 : 0;
        DebugGui::Fill({56, 14, 40, 40}, Color::White);
    }
};

// The finger's y of 98 on a screen 108 high is 10 from the top, inside the button. The box spans
// 56 to 96 across and 14 to 54 from the top, which is 54 to 94 from the bottom, and so holds the
// four grid points at the upper left.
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
