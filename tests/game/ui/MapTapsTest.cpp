#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/ui/map/MapTouches.h"
#include "tests/support/InterfaceTest.h"

using namespace Engine;

namespace Game::MiniMap2 {

/// The full map as the game lays it out: a picture of the map camera's target that ends above the banner's strip, so
/// that it is neither square nor centred on the screen.
class MapTapsTest : public InterfaceTest {
protected:
    void OpenMapOn(Vector2 screen) {
        Screen::SetSize(Math::RoundToInt(screen.x), Math::RoundToInt(screen.y));
        Content::Provide("tests/MapTaps/Picture", R"({"class": "RenderTexture"})");
        Show(R"({"View": {"components": {"Widget": {"Margin": [0, 0, 0, 72]},
            "Picture": {"Texture": "tests/MapTaps/Picture"}, "MapView": {"Texture": "tests/MapTaps/Picture"}}}})");
        camera = Spawn(R"({"position": [40, -100, -25], "rotation": [90, 0, 0], "components": {"Camera": {
            "Orthographic": true, "OrthographicSize": 550, "FarClip": 400, "Target": "tests/MapTaps/Picture"}}})")
                     .Find<Camera>();
        RunFrames(2);
    }

    /// Where the camera really draws a point: its pixel in the camera's picture, from the corner of the view.
    Vector2 DrawnAt(Vector3 point) { return AreaOf("View").Min() + camera->WorldToScreenPoint(point).XY(); }

    Ref<Camera> camera;
};

TEST_F(MapTapsTest, ATapFindsThePointDrawnUnderTheFingerOnEveryShapeOfScreen) {
    for (const Vector2 screen : {Vector2{1280, 720}, Vector2{960, 720}, Vector2{2520, 1080}, Vector2{1080, 1920}}) {
        OpenMapOn(screen);
        for (const Vector3 point : {Vector3{40, -300, -25}, Vector3{-380, -300, 210}, Vector3{505, -300, -460}}) {
            const Vector2 pixel = DrawnAt(point);
            const Vector3 found = camera->GetTransform().Position() + MapOffsetAt(AreaOf("View"), *camera, pixel);
            EXPECT_LT(Vector2::Distance(found.XZ(), point.XZ()), 0.5f) << screen.x << "x" << screen.y;
            EXPECT_LT(Vector2::Distance(MapPixelOf(AreaOf("View"), *camera, point), pixel), 0.5f);
        }
    }
}

}  // namespace Game::MiniMap2
