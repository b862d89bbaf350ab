#pragma once

#include <memory>

#include "engine/base/List.h"
#include "engine/ui/pointers/Pointer.h"

namespace Engine {

class Component;
struct Touch;

/// Carries pointers from their press to their release, and tells the handlers.
class PointerDispatcher {
public:
    /// Lets go of what was hidden while held, then follows this frame's touches.
    void FollowTouches();

    /// A new pointer that presses whatever lies under the position.
    Ref<Pointer> Press(int finger, Vector2 position);
    void Move(Pointer& pointer, Vector2 position);

    /// Ends the pointer. It clicks what it pressed if it is let go over it, unless it is cancelled; something that came
    /// over the control while a tap held it does not stop the click.
    void Release(Pointer& pointer, bool isCancelled);

    /// Cancels the pointer, if any, at the start of the next frame. Unlike `Release`, safe inside a handler.
    void CancelLater(Ref<Pointer> pointer);

private:
    /// The handlers are remembered, so that one that is disabled while held still hears of the release.
    struct Grip {
        Pointer Record;
        List<Ref<Component>> Pressed;
        List<Ref<Component>> Dragged;
        bool IsOver = true;
    };

    void Follow(const Touch& touch);
    Grip& GripOf(const Pointer& pointer);
    static bool IsLetGoOnItsControl(const Pointer& pointer);
    static void BeginDrag(Grip& grip);
    static void EndPress(Grip& grip);
    static void EndDrag(Grip& grip);

    List<std::unique_ptr<Grip>> grips;
    List<Ref<Pointer>> cancelled;
};

}  // namespace Engine
