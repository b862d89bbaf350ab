/*
 * Flattens the hierarchies below the root canvases into one list in drawing order. Walk goes down
 * depth first with a state that collects tint, clipping, order and press scaling, and Enter lets
 * the components of an object alter that state before its widget is listed. The state is passed by
 * value, so what one branch changes does not reach its siblings. A final stable sort brings the
 * canvases into order.
 */
#include "engine/ui/WidgetWalk.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetGroup.h"
#include "engine/ui/controls/Control.h"

namespace Engine {

namespace {

/// Much quicker than a `dynamic_cast` that fails, and as good for a final class.
template <class Final>
const Final* Exactly(const Component& component) {
    return &component.Class() == &TypeOf<Final>() ? static_cast<const Final*>(&component) : nullptr;
}

void EnterCanvas(const Canvas& canvas, WalkedWidget& state) {
    const bool isRoot = &canvas == state.Root;
    state.Nearest = &canvas;
    // A canvas with an order of its own is drawn apart from its surroundings, so masks above it no
    // longer cut it.
    if (isRoot || canvas.OverridesOrder) {
        state.Order = canvas.Order;
        state.Clip.reset();
    }
    state.TakesTouches &= canvas.TakesTouches;
}

void EnterMask(const ClipMask& mask, WalkedWidget& state) {
    const Rect area = Widget::Of(mask.GetObject()).Area().Grown(mask.Overhang);
    const auto inRoot = [&](Vector2 point) {
        const Vector3 world = mask.GetTransform().TransformPoint({point.x, point.y, 0.0f});
        // Clips are kept in the root's coordinates so that masks on differently placed objects can
        // be intersected.
        return state.Root->GetTransform().InverseTransformPoint(world).XY();
    };
    Vector2 minimum = Vector2::Min(inRoot(area.Min()), inRoot(area.Max()));
    Vector2 maximum = Vector2::Max(inRoot(area.Min()), inRoot(area.Max()));
    if (state.Clip) {
        minimum = Vector2::Max(minimum, state.Clip->Min());
        maximum = Vector2::Min(maximum, state.Clip->Max());
    }
    state.Clip = Rect::FromCorners(minimum, maximum);
}

void EnterControl(const Control& control, WalkedWidget& state) {
    state.Tint = state.Tint * control.Tint();
    // Scaling about the control's position c by s turns p into p * s + c * (1 - s). The outer
    // Shrink applies to that, so Shift must be updated before Shrink changes. With c at 100 and s
    // at 0.95, Shift is 5 and a point at 120 is shown at 119.
    state.Shift += control.GetTransform().Position() * (state.Shrink * (1.0f - control.Scale()));
    state.Shrink *= control.Scale();
}

/// Answers false when the component hides its object's widgets.
bool Enter(const Component& component, WalkedWidget& state) {
    // Comes before the check for being enabled, so a disabled widget still counts.
    if (const auto* widget = Exactly<Widget>(component)) {
        state.Widget = widget;
    } else if (const auto* canvas = Exactly<Canvas>(component)) {
        EnterCanvas(*canvas, state);
        return canvas->IsEnabled();
    } else if (!component.IsEnabled()) {
        return true;
    } else if (const auto* group = Exactly<WidgetGroup>(component)) {
        state.Tint.a *= group->Alpha();
        state.TakesTouches &= group->Blocks;
    } else if (const auto* mask = Exactly<ClipMask>(component)) {
        EnterMask(*mask, state);
    } else if (const auto* control = ComponentQuery::As<Control>(component)) {
        EnterControl(*control, state);
    }
    return true;
}

void Walk(const SceneObject& object, WalkedWidget state, List<WalkedWidget>& walked) {
    if (!object.IsActive()) {
        return;
    }
    // Without this, a child that has no widget would list its parent's again.
    state.Widget = nullptr;
    // The first component is the transform.
    for (int index = 1; index < object.ComponentCount(); ++index) {
        if (!Enter(object.ComponentAt(index), state)) {
            return;
        }
    }
    if (state.Widget) {
        walked.push_back(state);
    }
    for (int index = 0; index < object.GetTransform().ChildCount(); ++index) {
        Walk(object.GetTransform().Child(index).GetObject(), state, walked);
    }
}

}  // namespace

List<WalkedWidget> WalkWidgets(const List<Ref<Canvas>>& roots) {
    List<WalkedWidget> walked;
    for (const Ref<Canvas>& root : roots) {
        WalkedWidget state;
        state.Root = root.Get();
        Walk(root->GetObject(), state, walked);
    }
    // False sorts before true, so screen canvases come last and lie in front. Equal orders keep
    // the order of the walk, with parents behind their children.
    std::ranges::stable_sort(walked, {}, [](const WalkedWidget& entry) {
        return std::pair(entry.Root->Space == CanvasSpace::Screen, entry.Order);
    });
    return walked;
}

}  // namespace Engine
