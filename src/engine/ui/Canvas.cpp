/*
 * Fits root screen canvases to the screen and keeps the interface system's list of enabled
 * canvases. `Scale` derives the pixels to a unit from the screen and the reference size, and
 * `FitToScreen` puts that into the transform and sizes the widget to match.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/FindFinal.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Widget.h"
#include "engine/ui/drawing/CanvasDrawing.h"

namespace Engine {

REGISTER_CLASS(Canvas);

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Priority(Priority::EngineParts - 2);
    type.Field("Space", &Canvas::Space);
    type.Field("Order", &Canvas::Order);
    type.Field("OverridesOrder", &Canvas::OverridesOrder);
    type.Field("TakesTouches", &Canvas::TakesTouches);
    type.Field("TouchCamera", &Canvas::TouchCamera);
    type.Field("ReferenceSize", &Canvas::ReferenceSize);
    type.Field("Scaling", &Canvas::Scaling);
    type.Field("Match", &Canvas::Match);
    type.Property("Scale", &Canvas::Scale);
}

// Walks on to the top after finding a canvas, so the last one found, the outermost, wins.
Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    // Every point that a widget puts on the screen asks this.
    Canvas* root = nullptr;
    for (Ref<Transform> above = object.GetTransform(); above; above = above->Parent()) {
        if (Canvas* canvas = FindFinal<Canvas>(above->GetObject())) {
            root = canvas;
        }
    }
    return root;
}

bool Canvas::IsRoot() const {
    return RootOf(GetObject()) == this;
}

// Null also for a world canvas without a `TouchCamera`.
const Camera* Canvas::ScreenCamera() const {
    return Space == CanvasSpace::World ? TouchCamera.Get() : nullptr;
}

// On a 2560 by 1080 screen with the default reference size, the ratios are 1.333 and 1: `Expand`
// gives 1, `Shrink` 1.333, and `Blend` with a `Match` of 0.5 their geometric mean, 1.155.
float Canvas::Scale() const {
    const float byWidth = Screen::Size().x / ReferenceSize.x;
    const float byHeight = Screen::Size().y / ReferenceSize.y;
    if (Scaling == CanvasScaling::Blend) {
        return std::pow(byWidth, 1.0f - Match) * std::pow(byHeight, Match);
    }
    return Scaling == CanvasScaling::Expand ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
}

void Canvas::FitToScreen() {
    const Vector3 scale = Vector3::One * Scale();
    const Vector2 centre = Screen::Size() / 2.0f;
    Transform& transform = GetTransform();
    // The scale alone is not enough: widening the screen from 1920 to 2560 under `Expand` keeps it
    // at 1, yet the slot must grow.
    const bool fits = transform.LocalScale() == scale && fittedScreen == Screen::Size();
    if (fits || Space != CanvasSpace::Screen || !IsRoot()) {
        return;
    }
    transform.SetLocalScale(scale);
    // The slot is in units: at 3840 by 2160 and scale 2 it runs from (960, 540) to (2880, 1620),
    // which is 1920 by 1080.
    Widget::Of(GetObject()).PutInSlot(Rect::FromCorners(centre - centre / scale.x, centre + centre / scale.x));
    fittedScreen = Screen::Size();
}

void Canvas::OnCreate() {
    FitToScreen();
    if (Space == CanvasSpace::World) {
        Widget::Of(GetObject());
        GetObject().FindOrAdd<WorldCanvasRenderer>();
    }
}

void Canvas::OnEnable() {
    FitToScreen();
    SystemOf<InterfaceSystem>().Canvases.push_back(this);
    SystemOf<CanvasDrawing>();
}

void Canvas::OnDisable() {
    SystemOf<InterfaceSystem>().Canvases.Remove(this);
}

void Canvas::OnPause(bool isPaused) {
    if (isPaused) {
        Input::ReleaseAll();
    }
}

}  // namespace Engine
