/*
 * Describes a camera to the reflection system, keeps it listed in `Stage` while it is enabled, and
 * works out its view and pixel conversions. `CurrentView` reads the true pose, and `ShownView`
 * starts from it and swaps in the drawn one. Both take their pixels from `PixelRect`, on which the
 * screen and viewport conversions rest as well.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/reflection/Describe.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Stage.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

constexpr std::string_view MainTag = "MainCamera";

}  // namespace

REGISTER_CLASS(Camera);

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("FieldOfView", &Camera::FieldOfView);
    type.Field("Orthographic", &Camera::Orthographic);
    type.Field("OrthographicSize", &Camera::OrthographicSize);
    type.Field("NearClip", &Camera::NearClip);
    type.Field("FarClip", &Camera::FarClip);
    type.Field("Depth", &Camera::Depth);
    type.Field("CullingMask", &Camera::CullingMask);
    type.Field("Clear", &Camera::Clear);
    type.Field("Background", &Camera::Background);
    type.Field("Viewport", &Camera::Viewport);
    type.Field("Target", &Camera::Target);
    type.Field("Shadows", &Camera::Shadows);
    type.Field("Followed", &Camera::Followed);
    type.Property("Main", &Camera::Main);
    type.Property("Aspect", &Camera::Aspect);
}

Ref<Camera> Camera::Main() {
    Stage& stage = SystemOf<Stage>();
    if (!stage.MainCamera) {
        // Somebody's creation hook may ask before the camera's own has run.
        const Ref<SceneObject> tagged = SceneObject::FindWithTag(MainTag);
        stage.MainCamera = tagged ? tagged->Find<Camera>() : nullptr;
    }
    if (stage.MainCamera) {
        return stage.MainCamera;
    }
    // The list holds pointers, so a find yields a pointer to a pointer, or null when no running
    // camera draws to the screen.
    Camera** onScreen = stage.Cameras.FindIf([](const Camera* camera) { return !camera->Target; });
    return onScreen ? *onScreen : nullptr;
}

void Camera::OnEnable() {
    Stage& stage = SystemOf<Stage>();
    stage.Cameras.push_back(this);
    // A second tagged camera does not displace one that is still running. `OnDisable` leaves
    // `MainCamera` set, which is how `Main` can still answer with a camera that is switched off.
    if (GetObject().HasTag(MainTag) && !(stage.MainCamera && stage.MainCamera->IsRunning())) {
        stage.MainCamera = this;
    }
}

void Camera::OnDisable() {
    SystemOf<Stage>().Cameras.Remove(this);
}

View Camera::CurrentView() const {
    return {.Position = GetTransform().Position(),
            .Rotation = GetTransform().Rotation(),
            .IsOrthographic = Orthographic,
            .FieldOfView = FieldOfView,
            .OrthographicSize = OrthographicSize,
            .NearClip = NearClip,
            .FarClip = FarClip,
            .Pixels = PixelRect()};
}

View Camera::ShownView() const {
    const Pose shown = GetTransform().DrawPose();
    View view = CurrentView();
    view.Position = shown.Position;
    view.Rotation = shown.Rotation;
    // The view moves by the gap between the drawn and the true place: a target at x = 10 that is
    // drawn at 9.8 shifts it by -0.2. A camera inside what it follows gets no such shift.
    if (Followed && !GetTransform().IsInside(Followed)) {
        view.Position += Followed->DrawPose().Position - Followed->Position();
    }
    return view;
}

Rect Camera::PixelRect() const {
    // The fractions are of the render texture if there is one, else of the screen. A viewport over
    // the right half of 800 by 600 pixels has the corners (400, 0) and (800, 600).
    const Vector2 size =
        Target ? Vector2{static_cast<float>(Target->Width()), static_cast<float>(Target->Height())} : Screen::Size();
    return Rect::FromCorners(Vector2::Scale(Viewport.Min(), size), Vector2::Scale(Viewport.Max(), size));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    // At least one pixel each way, so that an empty picture does not lead to a division by zero.
    const Vector2 size = Vector2::Max(pixels.Size(), Vector2::One);
    return {(point.x - pixels.x) / size.x, (point.y - pixels.y) / size.y, point.z};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(ScreenToViewportPoint({point.x, point.y, 0.0f}).XY());
}

}  // namespace Engine
