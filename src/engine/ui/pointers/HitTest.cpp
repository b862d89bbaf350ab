/*
 * Finds which interface objects lie under a pixel and which object handles their presses or drags.
 * All and Topmost walk the touchable widgets afresh and read that list backwards, topmost first. A
 * hit object need not handle anything itself, so PressTarget and DragTarget climb from it to the
 * nearest object that does.
 */
#include "engine/ui/pointers/HitTest.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetWalk.h"
#include "engine/ui/pointers/Pointer.h"

namespace Engine {

namespace {

// Each Test gets its own instance with the same plain signature, so the instances can be passed to
// NearestAbove as function pointers. Components that are not running do not count.
template <class Kind, bool (Kind::*Test)() const>
bool HasRunning(const SceneObject& object) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
        const Component& component = object.ComponentAt(index);
        const auto* candidate = component.IsRunning() ? ComponentQuery::As<Kind>(component) : nullptr;
        if (candidate && (candidate->*Test)()) {
            return true;
        }
    }
    return false;
}

constexpr auto TakesPresses = &HasRunning<PointerHandler, &PointerHandler::WantsPresses>;
constexpr auto TakesDrags = &HasRunning<DragHandler, &DragHandler::WantsDrags>;
constexpr auto Blocks = &HasRunning<Graphic, &Graphic::Blocks>;

bool IsHit(const WalkedWidget& entry, Vector2 pixel) {
    const std::optional<Vector2> point =
        entry.TakesTouches ? entry.Widget->ScreenToLocal(pixel, entry.Root->ScreenCamera()) : std::nullopt;
    if (!point || !entry.Widget->Area().Contains(*point)) {
        return false;
    }
    // The clip is in the root canvas's coordinates, so the point goes from widget to world to root
    // before the check.
    const Vector3 world = entry.Widget->GetTransform().TransformPoint({point->x, point->y, 0.0f});
    if (entry.Clip && !entry.Clip->Contains(entry.Root->GetTransform().InverseTransformPoint(world).XY())) {
        return false;
    }
    const SceneObject& object = entry.Widget->GetObject();
    // A widget that neither blocks nor handles anything lets the touch through to what is beneath.
    return Blocks(object) || TakesPresses(object) || TakesDrags(object);
}

// The search includes the start itself, and a null start gives null.
Ref<SceneObject> NearestAbove(Ref<SceneObject> start, bool (*test)(const SceneObject&)) {
    for (Ref<Transform> above = start ? &start->GetTransform() : nullptr; above; above = above->Parent()) {
        if (test(above->GetObject())) {
            return above->GetObject();
        }
    }
    return nullptr;
}

/// Every widget that a touch can meet, bottom first.
List<WalkedWidget> TouchableWidgets() {
    InterfaceSystem& system = SystemOf<InterfaceSystem>();
    system.Settle();
    return WalkWidgets(system.RootCanvases([](const Canvas& canvas) {
        return canvas.Space == CanvasSpace::Screen || static_cast<bool>(canvas.TouchCamera);
    }));
}

}  // namespace

List<Ref<SceneObject>> HitTest::All(Vector2 pixel, Ref<Canvas> within) {
    const List<WalkedWidget> walked = TouchableWidgets();
    List<Ref<SceneObject>> hits;
    for (auto entry = walked.rbegin(); entry != walked.rend(); ++entry) {
        if ((!within || within == entry->Nearest) && IsHit(*entry, pixel)) {
            hits.push_back(entry->Widget->GetObject());
        }
    }
    return hits;
}

Ref<SceneObject> HitTest::Topmost(Vector2 pixel) {
    // The widgets beneath the first one hit are not asked.
    const List<WalkedWidget> walked = TouchableWidgets();
    for (auto entry = walked.rbegin(); entry != walked.rend(); ++entry) {
        if (IsHit(*entry, pixel)) {
            return entry->Widget->GetObject();
        }
    }
    return nullptr;
}

Ref<SceneObject> HitTest::PressTarget(Ref<SceneObject> hit) {
    return NearestAbove(hit, TakesPresses);
}

Ref<SceneObject> HitTest::DragTarget(Ref<SceneObject> hit) {
    return NearestAbove(hit, TakesDrags);
}

// Two objects with no press target would compare equal as null, so the hit's target must exist
// before the two are compared.
bool HitTest::Reaches(Vector2 pixel, SceneObject& object) {
    const Ref<SceneObject> hit = Topmost(pixel);
    // A button's icon is not hit itself, but a touch on it reaches the button around it.
    return hit && (hit->GetTransform().IsInside(object.GetTransform()) ||
                   (PressTarget(hit) && PressTarget(hit) == PressTarget(object) &&
                    object.GetTransform().IsInside(hit->GetTransform())));
}

}  // namespace Engine
