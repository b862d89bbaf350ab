/*
 * Fits canvases and cameras into the part of the screen that is free to use. `SafeAreaController`
 * builds one offset from its own setting and the navigation bar's height, and hands it to the
 * overriders, which turn the remaining pixels into fractions for anchors or a viewport. Its own
 * canvas gives the sorting order on which the others build. The bar's height is static, so all
 * controllers share it.
 */
#include "kit/screen/SafeArea.h"

#include "engine/phone/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

using namespace Engine;

namespace Pellum::Framework {

namespace {

/// What the offset leaves of an area, in fractions of the screen.
Rect ShareOfScreen(Rect area, Rect offset) {
    const Vector2 perPixel{1.0f / Screen::Size().x, 1.0f / Screen::Size().y};
    // On a 1000 x 2000 screen, an area from (0, 0) to (1000, 1900) with the offset {0, 50, 0, 50}
    // becomes (0, 0.025) to (1, 0.925). Nothing is clamped, and a negative offset moves an edge
    // outwards.
    return Rect::FromCorners(Vector2::Scale(area.Min() + Vector2{offset.x, offset.height}, perPixel),
                             Vector2::Scale(area.Max() - Vector2{offset.width, offset.y}, perPixel));
}

}  // namespace

REGISTER_CLASS(CanvasPropertyOverrider);

void CanvasPropertyOverrider::Describe(TypeBuilder<CanvasPropertyOverrider>& type) {
    type.Field("isSafeCanvas", &CanvasPropertyOverrider::isSafeCanvas);
    type.Field("additionalSortingOrder", &CanvasPropertyOverrider::additionalSortingOrder);
}

void CanvasPropertyOverrider::UpdateCanvasProperty(int rootSortingOrder, Rect offset) {
    if (isSafeCanvas) {
        const Rect share = ShareOfScreen(Screen::SafeArea(), offset);
        Widget& widget = Widget::Of(GetObject());
        widget.SetAnchors(share.Min(), share.Max());
        // Position and extra size are cleared so that the anchors alone decide the rectangle;
        // leftovers from the authored layout would shift or stretch it.
        widget.SetPosition(Vector2::Zero);
        widget.SetExtraSize(Vector2::Zero);
    }
    // Done for canvases outside the safe area too: a root order of 10 and an addition of 5 give
    // 15.
    Find<Canvas>()->Order = rootSortingOrder + additionalSortingOrder;
}

REGISTER_CLASS(CameraPropertyOverrider);

void CameraPropertyOverrider::Describe(TypeBuilder<CameraPropertyOverrider>& type) {
    type.Field("isSafeAreaCamera", &CameraPropertyOverrider::isSafeAreaCamera);
    type.Field("useFullSize", &CameraPropertyOverrider::useFullSize);
}

// The offset is taken off the whole screen as well when `useFullSize` is set. A camera that is not
// marked keeps its viewport.
void CameraPropertyOverrider::UpdateCameraProperty(Rect offset) {
    if (isSafeAreaCamera) {
        const Rect area = useFullSize ? Rect::FromCorners(Vector2::Zero, Screen::Size()) : Screen::SafeArea();
        Find<Camera>()->Viewport = ShareOfScreen(area, offset);
    }
}

REGISTER_CLASS(SafeAreaController);

void SafeAreaController::Describe(TypeBuilder<SafeAreaController>& type) {
    type.Field("addSoftkeyArea", &SafeAreaController::addSoftkeyArea);
    type.Field("UpdateTimming", &SafeAreaController::UpdateTimming);
    type.Field("offsetBottom", &SafeAreaController::offsetBottom);
    type.Method("Active", &SafeAreaController::Active);
}

void SafeAreaController::OnCreate() {
    if (addSoftkeyArea) {
        // The action touches only static members, so it does not depend on this controller still
        // existing when it runs.
        RunOnAndroidUiThread([] { navigationBarHeight = GetNavigationBarHeight(); });
    }
    // Must come before the update, which reads this canvas's order.
    _mainCanvas = Find<Canvas>();
    UpdateAt(AreaUpdateTiming::Awake);
}

// The setting is a set of bits: 6, for example, is `Awake` 2 plus `OnEnable` 4, and lets both of
// those through but not `Start`.
void SafeAreaController::UpdateAt(AreaUpdateTiming timing) {
    if (HaveMask(timing)) {
        UpdateSafeArea();
    }
}

// With a bar of 120 and an `offsetBottom` of 20, this takes 100 off the bottom and 20 off the top.
Rect SafeAreaController::Offset() const {
    return {0.0f, offsetBottom, 0.0f, static_cast<float>(navigationBarHeight) - offsetBottom};
}

// Updates whatever the timing setting says, and finds the canvas itself if it is called before
// `OnCreate`.
void SafeAreaController::Active() {
    if (!_mainCanvas) {
        _mainCanvas = Find<Canvas>();
    }
    UpdateSafeArea();
}

void SafeAreaController::UpdateSafeArea() {
    UpdateSubCanvasProperty();
    UpdateCameraProperty();
}

void SafeAreaController::UpdateSubCanvasProperty() {
    for (const Ref<CanvasPropertyOverrider>& canvas : FindAllInChildren<CanvasPropertyOverrider>()) {
        canvas->UpdateCanvasProperty(_mainCanvas->Order, Offset());
    }
}

// Searches the whole scene, not just the children as for canvases, so with several controllers the
// last one to run decides the viewports.
void SafeAreaController::UpdateCameraProperty() {
    for (const Ref<CameraPropertyOverrider>& camera : FindAllInScene<CameraPropertyOverrider>()) {
        camera->UpdateCameraProperty(Offset());
    }
}

void SafeAreaController::RunOnAndroidUiThread(const std::function<void()>& action) {
    Phone::Device().RunOnInterfaceThread(action);
}

int SafeAreaController::GetNavigationBarHeight() {
    return Phone::Device().NavigationBarHeight();
}

}  // namespace Pellum::Framework
