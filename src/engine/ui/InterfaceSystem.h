#pragma once

#include "engine/scene/System.h"
#include "engine/ui/controls/KeyHoldBack.h"
#include "engine/ui/pointers/MouseCapture.h"
#include "engine/ui/pointers/PointerDispatcher.h"

namespace Engine {

class Canvas;
class Widget;

/// Runs the interface: hands touches and keys to widgets at the start of a frame, and lays out what has changed at
/// its end. It needs no graphics.
class InterfaceSystem final : public System {
public:
    InterfaceSystem();

    List<Ref<Canvas>> Canvases;  ///< the enabled ones, in the order of enabling
    List<Ref<KeyControl>> KeyControls;
    PointerDispatcher Pointers;
    MouseCapture Capture;
    KeyHoldBack HeldBackKeys;

    /// The outermost canvases that pass a test.
    List<Ref<Canvas>> RootCanvases(bool (*test)(const Canvas& canvas)) const;

    void QueueLayout(Widget& widget) { queued.push_back(widget); }

    /// Fits the canvases to the screen and lays out whatever has asked for it.
    void Settle();

    void Run(Phase phase) override;

private:
    void FollowKeys();
    void FollowKeysInStep();
    void FollowWheel();

    List<Ref<Widget>> queued;
};

}  // namespace Engine
