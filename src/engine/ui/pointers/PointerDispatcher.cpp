#include "engine/ui/pointers/PointerDispatcher.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointers/HitTest.h"

namespace Engine {

namespace {

constexpr float DragThreshold = 10.0f;  ///< pixels
/// How long a press on a bare panel waits for a control to grow in under it: longer than a window's grow-in, shorter
/// than a deliberate hold.
constexpr double ControlWaitSeconds = 0.5;

template <class Handler>
List<Ref<Component>> RunningHandlers(Ref<SceneObject> object, bool (Handler::*wants)() const) {
    List<Ref<Component>> handlers;
    for (int index = 0; object && index < object->ComponentCount(); ++index) {
        Component& component = object->ComponentAt(index);
        const auto* handler = ComponentQuery::As<Handler>(component);
        if (handler && component.IsRunning() && (handler->*wants)()) {
            handlers.push_back(component);
        }
    }
    return handlers;
}

/// Takes the list as a copy and looks at no switches, so all hear of an event even if the first hides the object.
template <class Handler>
void Tell(const List<Ref<Component>> handlers, void (Handler::*event)(const Pointer&), const Pointer& pointer) {
    for (const Ref<Component>& component : handlers) {
        if (component) {
            Hooks::Guard(*component, "a pointer event", [&] { (*component.As<Handler>().*event)(pointer); });
        }
    }
}

List<Ref<Component>> StillRunning(List<Ref<Component>> handlers) {
    handlers.RemoveIf([](const Ref<Component>& component) { return !component || !component->IsRunning(); });
    return handlers;
}

bool IsShown(const Ref<SceneObject>& object) {
    return object && object->IsActive();
}

}  // namespace

void PointerDispatcher::FollowTouches() {
    for (const Ref<Pointer>& pointer : std::exchange(cancelled, {})) {
        if (pointer) {
            Release(*pointer, true);
        }
    }
    for (const std::unique_ptr<Grip>& grip : grips) {
        grip->Record.Delta = {};
        if (!IsShown(grip->Record.Pressed)) {
            EndPress(*grip);
        }
        if (!IsShown(grip->Record.Dragged)) {
            EndDrag(*grip);
        }
    }
    for (const Touch& touch : Input::Touches()) {
        Follow(touch);
    }
}

void PointerDispatcher::Follow(const Touch& touch) {
    const auto* grip = grips.FindIf([&](const auto& held) { return held->Record.Finger == touch.Finger; });
    if (!grip && touch.Phase != TouchPhase::Began) {
        return;
    }
    Pointer& pointer = grip ? (*grip)->Record : *Press(touch.Finger, touch.StartPosition);
    Move(pointer, touch.Position);
    PressControlThatCameUnder(GripOf(pointer));
    if (touch.Phase == TouchPhase::Ended) {
        Release(pointer, touch.IsCancelled);
    }
}

Ref<Pointer> PointerDispatcher::Press(int finger, Vector2 position) {
    const Ref<SceneObject> hit = HitTest::Topmost(position);
    Grip& grip = *grips.emplace_back(std::make_unique<Grip>());
    Pointer& pointer = grip.Record;
    pointer.Finger = finger;
    pointer.Position = position;
    pointer.PressPosition = position;
    pointer.Dragged = HitTest::DragTarget(hit);
    if (hit && !HitTest::PressTarget(hit) && !pointer.Dragged) {
        const Ref<Transform> panel = hit->GetTransform().Parent();
        grip.AwaitingPanel = panel ? panel->GetObject() : hit;
        grip.AwaitsUntil = Time::ExactUnscaledNow() + ControlWaitSeconds;
    }
    PressControl(grip, hit);
    return pointer;
}

void PointerDispatcher::PressControl(Grip& grip, Ref<SceneObject> hit) {
    Pointer& pointer = grip.Record;
    pointer.Pressed = HitTest::PressTarget(hit);
    if (pointer.Pressed) {
        const Widget& widget = Widget::Of(*pointer.Pressed);
        grip.PressedArea = widget.ScreenAreaOf(widget.Area());
    }
    grip.Pressed = RunningHandlers(pointer.Pressed, &PointerHandler::WantsPresses);
    Tell(grip.Pressed, &PointerHandler::OnPointerDown, pointer);
}

/// Only what is topmost under the tap and belongs to the panel that it fell on can take it: a window's own control
/// may, nothing behind the window may, nor what the window uncovers as it closes.
void PointerDispatcher::PressControlThatCameUnder(Grip& grip) {
    const bool isLate = Time::ExactUnscaledNow() > grip.AwaitsUntil;
    if (!grip.AwaitingPanel || grip.Record.IsDragging || isLate || !IsShown(grip.AwaitingPanel)) {
        grip.AwaitingPanel = nullptr;
        return;
    }
    const Ref<SceneObject> target = HitTest::PressTarget(HitTest::Topmost(grip.Record.Position));
    if (target && target->GetTransform().IsInside(grip.AwaitingPanel->GetTransform())) {
        grip.AwaitingPanel = nullptr;
        PressControl(grip, target);
    }
}

void PointerDispatcher::Move(Pointer& pointer, Vector2 position) {
    if (position == pointer.Position) {
        return;
    }
    Grip& grip = GripOf(pointer);
    pointer.Delta += position - pointer.Position;
    pointer.Position = position;
    // The threshold tells a finger's tap from its drag; a key does not tremble, and a pull eased out from nothing would
    // otherwise move nothing for its first few pixels.
    const bool isKey = pointer.Finger < 0;
    if (!pointer.IsDragging && (isKey || Vector2::Distance(position, pointer.PressPosition) >= DragThreshold)) {
        BeginDrag(grip);
    }
    Tell(StillRunning(grip.Dragged), &DragHandler::OnDrag, pointer);

    const bool staysOnPressedArea = !pointer.IsDragging && grip.PressedArea.Contains(position);
    const bool isOver =
        pointer.Pressed && (Widget::Of(*pointer.Pressed).ContainsScreenPoint(position) || staysOnPressedArea);
    if (std::exchange(grip.IsOver, isOver) && !isOver) {
        Tell(StillRunning(grip.Pressed), &PointerHandler::OnPointerExit, pointer);
    }
}

void PointerDispatcher::Release(Pointer& pointer, bool isCancelled) {
    Grip& grip = GripOf(pointer);
    const bool clicks = !isCancelled && IsLetGoOnItsControl(grip);
    const List<Ref<Component>> clicked = clicks ? StillRunning(grip.Pressed) : List<Ref<Component>>();
    Tell(std::exchange(grip.Pressed, {}), &PointerHandler::OnPointerUp, pointer);
    Tell(clicked, &PointerHandler::OnPointerClick, pointer);
    EndDrag(grip);
    grips.RemoveIf([&](const auto& held) { return held.get() == &grip; });
}

void PointerDispatcher::CancelLater(Ref<Pointer> pointer) {
    cancelled.push_back(pointer);
}

bool PointerDispatcher::IsLetGoOnItsControl(const Grip& grip) {
    const Pointer& pointer = grip.Record;
    if (!pointer.Pressed) {
        return false;
    }
    if (HitTest::PressTarget(HitTest::Topmost(pointer.Position)) == pointer.Pressed) {
        return true;
    }
    // A tap that never left its control was covered after it began, by a window that opened by itself: the player
    // could not have seen it coming, so it does not take the press away. Nor does the control growing or sliding away
    // under a tap that stayed where it was pressed, as a window's buttons do while the window grows in.
    return !pointer.IsDragging && (Widget::Of(*pointer.Pressed).ContainsScreenPoint(pointer.Position) ||
                                   grip.PressedArea.Contains(pointer.Position));
}

PointerDispatcher::Grip& PointerDispatcher::GripOf(const Pointer& pointer) {
    return **grips.FindIf([&](const auto& held) { return &held->Record == &pointer; });
}

void PointerDispatcher::BeginDrag(Grip& grip) {
    Pointer& pointer = grip.Record;
    pointer.IsDragging = true;
    if (pointer.Dragged && pointer.Dragged != pointer.Pressed) {
        EndPress(grip);
    }
    grip.Dragged = RunningHandlers(pointer.Dragged, &DragHandler::WantsDrags);
    Tell(grip.Dragged, &DragHandler::OnDragBegin, pointer);
}

void PointerDispatcher::EndPress(Grip& grip) {
    Tell(std::exchange(grip.Pressed, {}), &PointerHandler::OnPointerUp, grip.Record);
    grip.Record.Pressed = nullptr;
}

void PointerDispatcher::EndDrag(Grip& grip) {
    Tell(std::exchange(grip.Dragged, {}), &DragHandler::OnDragEnd, grip.Record);
    grip.Record.Dragged = nullptr;
}

}  // namespace Engine
