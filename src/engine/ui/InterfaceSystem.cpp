/*
 * Drives the interface through three phases of a frame. Input passes touches, then the wheel, then
 * keys to the widgets, and last updates the mouse capture from the key controls. BeforeStep offers
 * keys to those controls again, and the remaining phase, Late, settles the layout. Widgets join a
 * private queue through QueueLayout and Settle empties it, so what input has changed is laid out
 * later in the same frame.
 */
#include "engine/ui/InterfaceSystem.h"

#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/KeyControl.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointers/HitTest.h"

namespace Engine {

InterfaceSystem::InterfaceSystem() : System("interface", {Phase::Input, Phase::BeforeStep, Phase::Late}) {
    // Systems run in the order of their making, and the devices must be read first.
    SystemOf<InputSystem>();
}

List<Ref<Canvas>> InterfaceSystem::RootCanvases(bool (*test)(const Canvas& canvas)) const {
    List<Ref<Canvas>> roots = Canvases;
    roots.RemoveIf([&](const Ref<Canvas>& canvas) { return !test(*canvas) || !canvas->IsRoot(); });
    return roots;
}

void InterfaceSystem::Settle() {
    for (int index = 0; index < Canvases.Count(); ++index) {
        Canvases[index]->FitToScreen();
    }
    // Laying out may give objects their widgets, which queue more.
    while (!queued.empty()) {
        // The queue is taken whole first, so what LayOut queues lands in a fresh list for the next
        // round and does not disturb this loop. Empty references and widgets that no longer wait
        // are passed over.
        for (const Ref<Widget>& widget : std::exchange(queued, {})) {
            if (widget && widget->awaitsLayout) {
                widget->LayOut();
            }
        }
    }
}

void InterfaceSystem::Run(Phase phase) {
    if (phase == Phase::BeforeStep) {
        return FollowKeysInStep();
    }
    if (phase == Phase::Input) {
        Pointers.FollowTouches();
        FollowWheel();
        FollowKeys();
        Capture.Update(KeyControls);
    }
    Settle();
}

void InterfaceSystem::FollowKeys() {
    if (!SystemOf<InputSystem>().Devices.HasKeyActivity()) {
        return;
    }
    // All are asked before any acts: a key that opens a panel must not also press the panel's control for that key.
    List<Ref<KeyControl>> presses;
    for (const Ref<KeyControl>& control : KeyControls.Copy()) {
        if (control->WantsToPress()) {
            presses.push_back(control);
        }
    }
    // A fresh copy, since a control's action may change the list. One that an earlier action has
    // stopped is skipped, even if it is among the presses.
    for (const Ref<KeyControl>& control : KeyControls.Copy()) {
        if (control->IsRunning()) {
            control->FollowKeys(Pointers, presses.Contains(control));
        }
    }
}

void InterfaceSystem::FollowKeysInStep() {
    if (!SystemOf<InputSystem>().Devices.HasKeyActivity()) {
        return;
    }
    for (const Ref<KeyControl>& control : KeyControls.Copy()) {
        if (control->IsRunning()) {
            control->FollowKeysInStep(Pointers);
        }
    }
}

void InterfaceSystem::FollowWheel() {
    if (Input::MouseWheel() == 0.0f || Screen::IsCursorLocked()) {
        return;
    }
    // The search starts from the topmost object and goes through its parents, so a view that
    // something unrelated covers does not turn.
    const Ref<SceneObject> hit = HitTest::Topmost(Input::MousePosition());
    if (const Ref<ScrollView> view = hit ? hit->FindInParents<ScrollView>() : nullptr) {
        Hooks::Guard(*view, "the mouse wheel", [&] { view->Turn(Input::MouseWheel()); });
    }
}

}  // namespace Engine
