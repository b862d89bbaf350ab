/*
 * Checks that world points, screen points, rays and frustums agree, for cameras in a scene and for
 * bare views built from numbers. The camera tests share a fixture whose camera stands at x = 10,
 * two metres up, and looks along +x, so that expected pixels can be worked out by hand. The later
 * tests use no fixture: they probe the sun's view, frustums cut to a part of the picture, and the
 * framing of a set of points.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Studio.h"
#include "engine/render/frame/Shadows.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

using namespace Engine;

namespace {

class CameraTest : public WorldTest {
protected:
    // The camera below is spawned before this body runs, so it must take the screen size when
    // asked, not when created.
    CameraTest() { Screen::SetSize(1280, 720); }

    Camera& camera = *Spawn(R"({"position": [10, 2, 0], "rotation": [0, 90, 0],
                                "components": {"Camera": {"FieldOfView": 90, "FarClip": 100}}})")
                          .Find<Camera>();
};

TEST_F(CameraTest, ScreenPointsStartAtTheBottomLeftAndCarryTheirDepth) {
    // Looking along +x, the camera has -z on its right.
    EXPECT_TRUE(IsNear(camera.WorldToScreenPoint({20, 2, 0}), Vector3{640, 360, 10}, 1e-3f));
    // Ten metres ahead, a field of 90 degrees shows 10 m above the middle, which is 360 pixels.
    // Five metres up and right are thus 180 pixels each: 640 + 180 and 360 + 180.
    EXPECT_TRUE(IsNear(camera.WorldToScreenPoint({20, 7, -5}), Vector3{820, 540, 10}, 1e-3f));
    EXPECT_LT(camera.WorldToViewportPoint({0, 2, 0}).z, 0.0f);
    // The camera's own position has depth zero, and the division by depth must not give infinity.
    EXPECT_TRUE(camera.WorldToScreenPoint({10, 2, 0}).IsFinite());
}

TEST_F(CameraTest, PointsRaysAndTheMatrixAgreeInEveryProjection) {
    camera.GetTransform().SetEulerAngles({20, 70, 10});
    camera.Viewport = {0.25f, 0.0f, 0.5f, 0.8f};
    const Vector3 point{17, 1, 4};
    for (const bool isOrthographic : {false, true}) {
        camera.Orthographic = isOrthographic;
        const Vector3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_TRUE(IsNear(camera.ScreenToWorldPoint(onScreen), point, 1e-3f));

        const Ray ray = camera.ScreenPointToRay(onScreen.XY());
        EXPECT_TRUE(IsNear(ray.PointAt(Vector3::Distance(ray.Origin, point)), point, 1e-3f));
        EXPECT_NEAR(camera.WorldToScreenPoint(ray.Origin).z, camera.NearClip, 1e-4f);

        const glm::vec4 clip = camera.CurrentView().ViewProjection() * glm::vec4(point.x, point.y, point.z, 1.0f);
        // Clip coordinates run from -1 to 1, viewport ones from 0 to 1. The depth is copied from
        // the screen point, so this compares x and y alone.
        const Vector3 fromMatrix{clip.x / clip.w / 2 + 0.5f, clip.y / clip.w / 2 + 0.5f, onScreen.z};
        EXPECT_TRUE(IsNear(camera.WorldToViewportPoint(point), fromMatrix, 1e-3f));
    }
}

TEST_F(CameraTest, SeesBoxesThatTouchItsFrustum) {
    // The boxes reach half a metre from their centre. The far plane lies at x = 110: a box at
    // 110.4 starts at 109.9 and is seen, one at 111 starts at 110.5 and is not. At the far face of
    // a box at x = 20 the view reaches up to 12.5, between the lower edges 12.4 and 12.6.
    const std::pair<Vector3, bool> cases[] = {
        {{20, 2, 0}, true},     {{5, 2, 0}, false},      {{110.4f, 2, 0}, true}, {{111, 2, 0}, false},
        {{20, 12.9f, 0}, true}, {{20, 13.1f, 0}, false}, {{20, 2, 19}, true},    {{20, 2, -19.5f}, false},
    };
    for (const auto& [centre, isSeen] : cases) {
        EXPECT_EQ(camera.Sees({centre, Vector3::One / 2}), isSeen) << centre.x << " " << centre.y << " " << centre.z;
    }
}

TEST_F(CameraTest, IsShownShiftedOnceWithWhatItFollows) {
    Transform& car = SceneObject::Create("Car").GetTransform();
    car.SetShownPose(Pose{.Position = {0, 0, -0.5f}});
    camera.Followed = car;
    EXPECT_TRUE(IsNear(camera.ShownView().Position, {10, 2, -0.5f}));
    EXPECT_TRUE(IsNear(camera.CurrentView().Position, {10, 2, 0}));
    camera.GetTransform().SetParent(car);
    // The car is now both parent and followed object, yet its shift of -0.5 must count once; twice
    // would give -1.
    EXPECT_TRUE(IsNear(camera.ShownView().Position, {10, 2, -0.5f}));
}

TEST_F(CameraTest, TakesItsSizeFromItsTarget) {
    camera.Target = RenderTexture::Create(100, 200);
    EXPECT_EQ(camera.PixelHeight(), 200);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
}

TEST_F(CameraTest, TheTaggedCameraIsTheMainOneEvenWhileSwitchedOff) {
    EXPECT_TRUE(Camera::Main() == &camera);
    Camera& tagged = *Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})").Find<Camera>();
    tagged.SetEnabled(false);
    EXPECT_TRUE(Camera::Main() == &tagged);
}

TEST(SunView, MovesInWholeTexelsSoThatShadowsDoNotCrawl) {
    const Vector3 towardsSun = Vector3{1, 1, 0.3f}.Normalized();
    const auto texelOfOrigin = [&](Vector3 centre) {
        return SunView(towardsSun, centre, 20, 512).WorldToViewport(Vector3::Zero).XY() * 512;
    };
    const Vector2 shift = texelOfOrigin({3.21f, 0.4f, -7.77f}) - texelOfOrigin({0.013f, 0, 0.5f});
    // Without a real move, the whole-number checks below would pass on a shift of zero.
    EXPECT_GT(shift.Length(), 10.0f);
    EXPECT_NEAR(shift.x, Math::Round(shift.x), 0.01f);
    EXPECT_NEAR(shift.y, Math::Round(shift.y), 0.01f);
}

TEST(ViewFrustum, APartOfThePixelsSeesOnlyWhatShowsThroughIt) {
    const Bounds above{{0, 6, 10}, Vector3::One};
    const Bounds below{{0, -6, 10}, Vector3::One};
    const Bounds acrossTheMiddle{{0, 0.5f, 10}, Vector3::One};
    // At 10 m the picture reaches 20 m to either side in both projections, so this box lies within
    // the whole picture and it is the cut to the right half that drops it.
    const Bounds leftOfThePicture{{-12, -6, 10}, Vector3::One};
    for (const bool isOrthographic : {false, true}) {
        const View view{
            .IsOrthographic = isOrthographic, .FieldOfView = 90, .OrthographicSize = 10, .Pixels = {20, 10, 200, 100}};
        const Frustum lowerHalf = view.Frustum(Rect{20, 10, 200, 50});
        EXPECT_FALSE(lowerHalf.Overlaps(above)) << isOrthographic;
        EXPECT_TRUE(lowerHalf.Overlaps(below)) << isOrthographic;
        EXPECT_TRUE(lowerHalf.Overlaps(acrossTheMiddle)) << isOrthographic;
        EXPECT_TRUE(view.Frustum(view.Pixels).Overlaps(above)) << isOrthographic;
        const Frustum rightHalf = view.Frustum(Rect{120, 10, 100, 100});
        EXPECT_FALSE(rightHalf.Overlaps(leftOfThePicture)) << isOrthographic;
        EXPECT_TRUE(rightHalf.Overlaps(Bounds{{12, -6, 10}, Vector3::One})) << isOrthographic;
    }
}

TEST(Studio, FramesAModelTightlyFromAnySide) {
    const std::vector<Vector3> points{{5, 0, 0}, {9, 0, 0}, {5, 1, 0}, {6, 0, 2}};
    for (const StudioAngle angle : {StudioAngle{0, 0}, StudioAngle{90, 30}, StudioAngle{200, 89, 45}}) {
        const View view = FramePoints(points, angle, {300, 200}, 0.8f);
        float furthest = 0.0f;
        for (const Vector3 point : points) {
            const Vector3 seen = view.WorldToViewport(point);
            furthest = std::max({furthest, std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)});
            EXPECT_TRUE(seen.z > view.NearClip && seen.z < view.FarClip);
        }
        // Filling 0.8 of the picture leaves 0.4 on either side of the middle. Equality shows that
        // the model fits and also that it is not framed too small.
        EXPECT_NEAR(furthest, 0.4f, 1e-3f);
    }
}

}  // namespace
