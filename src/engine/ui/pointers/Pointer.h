#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

class SceneObject;

/// A finger on the interface, or a key that stands in for one, from its press until its release. The record is live:
/// a handler may keep a `Ref` to it and read it every frame, and the `Ref` reads as none after the release.
struct Pointer final : Object {
    int Finger = 0;            ///< as in `Touch`; negative for a key
    Vector2 Position;          ///< pixels from the bottom left of the screen
    Vector2 PressPosition;     ///< where it came down
    Vector2 Delta;             ///< pixels moved in this frame
    Ref<SceneObject> Pressed;  ///< whose `PointerHandler`s hear of it
    Ref<SceneObject> Dragged;  ///< whose `DragHandler`s hear of it
    bool IsDragging = false;
};

/// For a component that answers presses. Its object's whole rectangle takes them, with or without a picture, and so do
/// descendants that have no such handler of their own. A pointer stays with the object that it pressed.
class PointerHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}

    /// Follows every `OnPointerDown`, also when the widget is hidden while held or a scroll view takes the pointer.
    virtual void OnPointerUp(const Pointer&) {}

    /// Follows `OnPointerUp` when the pointer was lifted over the object that it pressed.
    virtual void OnPointerClick(const Pointer&) {}

    /// The held pointer slid off the object.
    virtual void OnPointerExit(const Pointer&) {}

    /// While false, the component counts as no handler.
    virtual bool WantsPresses() const { return true; }

protected:
    ~PointerHandler() = default;
};

/// For a component that answers drags, which begin once a pointer has moved a few pixels. A drag that begins on a
/// descendant, such as a button in a scroll view, ends the press on that descendant without a click.
class DragHandler {
public:
    virtual void OnDragBegin(const Pointer&) {}

    /// In each frame in which the pointer moved.
    virtual void OnDrag(const Pointer& pointer) = 0;
    virtual void OnDragEnd(const Pointer&) {}

    /// While false, the component counts as no handler.
    virtual bool WantsDrags() const { return true; }

protected:
    ~DragHandler() = default;
};

}  // namespace Engine
