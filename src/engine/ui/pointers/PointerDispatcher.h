#pragma once

#include <memory>

#include "engine/base/List.h"
#include "engine/math/Geometry.h"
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
    /// over the control while a tap held it does not stop the click, nor does the control growing or moving under a tap
    /// that stayed where the control was when pressed.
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
        Rect PressedArea;  ///< where the pressed control was on the screen when it was pressed
        /// The press fell on a panel that takes no touches itself, such as a window that is still growing in, or the
        /// mask around it: the first control of that window that comes under the tap soon after takes the press.
        Ref<SceneObject> AwaitingPanel;
        double AwaitsUntil = 0.0;  ///< unscaled seconds
    };

    void Follow(const Touch& touch);
    static void PressControl(Grip& grip, Ref<SceneObject> hit);
    static void PressControlThatCameUnder(Grip& grip);
    Grip& GripOf(const Pointer& pointer);
    static bool IsLetGoOnItsControl(const Grip& grip);
    static void BeginDrag(Grip& grip);
    static void EndPress(Grip& grip);
    static void EndDrag(Grip& grip);

    List<std::unique_ptr<Grip>> grips;
    List<Ref<Pointer>> cancelled;
};

}  // namespace Engine
