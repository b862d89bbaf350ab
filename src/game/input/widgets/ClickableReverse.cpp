/*
 * Passes the pointer events that an overlay catches to the widgets under the pointer. Each event
 * looks up its handlers afresh, while presses and drags also remember who received them, so that
 * those get their release or drag end even if the pointer has moved off them. Disabling the
 * overlay finishes a press or drag that is still open.
 */
#include "game/input/widgets/ClickableReverse.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/pointers/HitTest.h"

using namespace Engine;

namespace Game::Inputs {

namespace {

/// Any handler may hide or destroy the next, or the overlay, so the list is a copy.
template <class Handler>
void HandOn(List<Ref<Handler>> handlers, void (Handler::*event)(const Pointer&), const Pointer& pointer) {
    for (const Ref<Handler>& handler : handlers) {
        if (handler) {
            (*handler.*event)(pointer);
        }
    }
}

}  // namespace

REGISTER_CLASS(ClickableReverse);

void ClickableReverse::Describe(TypeBuilder<ClickableReverse>& type) {
    type.Field("RootRaycaster", &ClickableReverse::RootRaycaster);
}

template <class Handler>
List<Ref<Handler>> ClickableReverse::HandlersUnder(const Pointer& pointer) const {
    List<Ref<Handler>> handlers;
    for (const Ref<SceneObject>& object : HitTest::All(pointer.Position, RootRaycaster)) {
        // Leaves out this overlay, and any other that would hand the event back.
        if (!object->Find<ClickableReverse>()) {
            handlers.Append(object->FindAll<Handler>());
        }
    }
    // The search also finds handlers that are not running, and those must not get events.
    handlers.RemoveIf([](const Ref<Handler>& handler) { return !handler.template As<Component>()->IsRunning(); });
    return handlers;
}

void ClickableReverse::OnPointerDown(const Pointer& pointer) {
    const List<Ref<PointerHandler>> handlers = HandlersUnder<PointerHandler>(pointer);
    // Noted before the event is handed on, so if a handler disables the overlay during the press,
    // OnDisable can still release them all.
    downPressedComponents.Append(handlers);
    downEventData = pointer;
    HandOn(handlers, &PointerHandler::OnPointerDown, pointer);
}

void ClickableReverse::OnPointerUp(const Pointer& pointer) {
    // OnDisable has already sent the releases by then.
    if (!IsRunning()) {
        return;
    }
    for (const Ref<PointerHandler>& handler : HandlersUnder<PointerHandler>(pointer)) {
        // Widgets under the lift get a release even if they missed the press, and AddUnique keeps
        // the pressed ones from getting two.
        downPressedComponents.AddUnique(handler);
    }
    ReleasePressed(pointer);
}

void ClickableReverse::OnPointerClick(const Pointer& pointer) {
    HandOn(HandlersUnder<PointerHandler>(pointer), &PointerHandler::OnPointerClick, pointer);
}

void ClickableReverse::OnDrag(const Pointer& pointer) {
    const List<Ref<DragHandler>> handlers = HandlersUnder<DragHandler>(pointer);
    for (const Ref<DragHandler>& handler : handlers) {
        // A drag from one widget across to another collects both, and each gets one OnDragEnd.
        dragedComponents.AddUnique(handler);
    }
    dragEventData = pointer;
    HandOn(handlers, &DragHandler::OnDrag, pointer);
}

void ClickableReverse::OnDragEnd(const Pointer& pointer) {
    dragEventData = nullptr;
    // The list is emptied before the first handler runs, so a handler that disables the overlay
    // does not cause a second round.
    HandOn(std::exchange(dragedComponents, {}), &DragHandler::OnDragEnd, pointer);
}

void ClickableReverse::OnDisable() {
    if (downEventData) {
        ReleasePressed(*downEventData);
    }
    if (dragEventData) {
        OnDragEnd(*dragEventData);
    }
}

void ClickableReverse::ReleasePressed(const Pointer& pointer) {
    // Cleared first, as OnDisable would otherwise release again when a handler disables the
    // overlay.
    downEventData = nullptr;
    HandOn(std::exchange(downPressedComponents, {}), &PointerHandler::OnPointerUp, pointer);
}

}  // namespace Game::Inputs
