/*
 * Lets bound keys work a control by pressing a pointer on its grip, so that the control reacts as
 * it does to a finger. While enabled, a KeyControl is listed in the InterfaceSystem. WantsToPress
 * tells whether a press may begin, FollowKeys begins, moves and ends it, and FollowKeysInStep
 * refreshes the pull. All of them rely on keys, which OnEnable sets. FreeMouse counts the panels
 * that free the mouse.
 */
#include "engine/ui/controls/KeyControl.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointers/HitTest.h"

namespace Engine {

namespace {

constexpr int KeyFinger = -1;
constexpr int FramesBetweenReachTests = 10;

}  // namespace

REGISTER_CLASS(KeyControl);
REGISTER_CLASS(FreeMouse);

void KeyControl::Describe(TypeBuilder<KeyControl>& type) {
    type.Field("Binding", &KeyControl::Binding);
    type.Field("Hint", &KeyControl::Hint);
    type.Field("Grip", &KeyControl::Grip);
    type.Field("Reach", &KeyControl::Reach);
    type.Field("ReadSeconds", &KeyControl::ReadSeconds);
}

// A new press is refused while the control is still being read or its keys are held back. A
// continuous control may also start from keys that were already down, but a tap needs a new press.
bool KeyControl::WantsToPress() {
    const bool isNewPress = keys->WasJustAskedFor();
    if (isNewPress && (IsStillBeingRead() || SystemOf<InterfaceSystem>().HeldBackKeys.Stops(*keys, inSightSince))) {
        return false;
    }
    return !pointer && (isNewPress || keys->IsContinuous()) && keys->IsAskedFor() && IsReachable(isNewPress);
}

void KeyControl::FollowKeys(PointerDispatcher& dispatcher, bool presses) {
    const bool isAskedFor = keys->IsAskedFor();
    // A held control lets go once it is covered. A tap goes on until its key is let go, and then clicks: the window
    // that covered it may have opened by itself as the key went down.
    if (pointer && ((!isAskedFor && !IsHeldOpen) || (keys->IsContinuous() && !IsReachable(false)))) {
        dispatcher.Release(*pointer, isAskedFor);
    }
    if (!isAskedFor) {
        return;
    }
    const Widget& grip = GripWidget();
    if (presses) {
        pointer = dispatcher.Press(KeyFinger, grip.LocalToScreen(grip.Area().Center()));
    }
    if (!IsRunning()) {
        // The press itself hid the control.
        dispatcher.CancelLater(std::exchange(pointer, nullptr));
    }
    if (pointer) {
        Pull(dispatcher, keys->Direction());
    }
}

void KeyControl::FollowKeysInStep(PointerDispatcher& dispatcher) {
    if (pointer && keys->HasDirections()) {
        // Takes the direction at this step's own place within the frame, so steps that share a
        // frame can differ.
        Pull(dispatcher, keys->DirectionAt(Time::StepPlaceInFrame()));
    }
}

void KeyControl::PullBy(Vector2 offset) {
    if (pointer) {
        Move(SystemOf<InterfaceSystem>().Pointers, offset);
    }
}

void KeyControl::Pull(PointerDispatcher& dispatcher, Vector2 direction) {
    Move(dispatcher, direction * Reach);
}

void KeyControl::Move(PointerDispatcher& dispatcher, Vector2 offset) {
    // From where it was pressed, since a stick's grip moves with the drag.
    const Widget& grip = GripWidget();
    // Subtracting two converted points leaves the offset in pixels, with the grip's scale and
    // rotation applied: 100 units at a scale of 0.5 on a screen canvas are 50 pixels.
    const Vector2 pull = grip.LocalToScreen(offset) - grip.LocalToScreen(Vector2::Zero);
    dispatcher.Move(*pointer, pointer->PressPosition + pull);
}

bool KeyControl::SteersTheGame() {
    return keys->IsContinuous() && IsReachable(false);
}

void KeyControl::OnContentLoaded() {
    // The result is not needed; the call makes an unknown binding throw as soon as the content is
    // loaded.
    LookUp();
}

void KeyControl::OnEnable() {
    keys = &LookUp();
    // Makes the next call to IsReachable test afresh, as the answer from before the control was
    // hidden may no longer hold.
    nextReachTest = 0;
    inSightSince = Time::ExactUnscaledNow();
    ShowHint();
    SystemOf<InterfaceSystem>().KeyControls.push_back(this);
}

void KeyControl::OnDisable() {
    InterfaceSystem& system = SystemOf<InterfaceSystem>();
    system.KeyControls.Remove(this);
    system.Pointers.CancelLater(std::exchange(pointer, nullptr));
}

void KeyControl::OnAfterFrame() {
    // The mouse's buttons come and go with its capture.
    ShowHint();
    // A window that another covers comes into sight when that one goes, to the frame.
    const bool watchesSight = ReadSeconds > 0.0f || SystemOf<InterfaceSystem>().HeldBackKeys.WatchesSightOf(*keys);
    // Asks for a fresh test, since a remembered answer can be several frames old. While the
    // control is covered the moment keeps moving on, so the reading time starts when it comes into
    // sight.
    if (watchesSight && !IsReachable(true)) {
        inSightSince = Time::ExactUnscaledNow();
    }
}

void KeyControl::ShowHint() {
    if (!Hint) {
        return;
    }
    const std::string hint = IsStillBeingRead() ? std::string() : keys->Hint();
    if (Hint->Text() != hint) {
        Hint->SetText(hint);
    }
    // True when the label is shown without a hint or hidden with one, so SetActive is called on a
    // change alone.
    if (Hint->GetObject().IsSwitchedOn() == hint.empty()) {
        Hint->GetObject().SetActive(!hint.empty());
    }
}

bool KeyControl::IsStillBeingRead() const {
    return Time::ExactUnscaledNow() - inSightSince < ReadSeconds;
}

const ControlBinding& KeyControl::LookUp() const {
    // An empty binding yields this one, so keys points to a binding either way and needs no null
    // checks.
    static const ControlBinding NoKeys;
    const ControlBinding* found = Binding.empty() ? &NoKeys : SystemOf<InputSystem>().Bindings.Controls.Find(Binding);
    if (!found) {
        throw Error("no keys are bound to the control \"{}\"", Binding);
    }
    return *found;
}

const Widget& KeyControl::GripWidget() const {
    return Grip ? *Grip : Widget::Of(GetObject());
}

// Remembers its answer between hit tests: one made in frame 200 serves until frame 210 unless a
// fresh one is asked for. During a press it tests where the press began, because the grip may have
// moved since.
bool KeyControl::IsReachable(bool fresh) {
    if (fresh || Time::FrameCount() >= nextReachTest) {
        const Widget& grip = GripWidget();
        const Vector2 pixel = pointer ? pointer->PressPosition : grip.LocalToScreen(grip.Area().Center());
        isReachable = HitTest::Reaches(pixel, GetObject());
        nextReachTest = Time::FrameCount() + FramesBetweenReachTests;
    }
    return isReachable;
}

void FreeMouse::OnEnable() {
    // A count and not a flag, so that closing one of two open panels leaves the mouse free for the
    // other.
    ++SystemOf<InterfaceSystem>().Capture.FreeingPanels;
}

void FreeMouse::OnDisable() {
    --SystemOf<InterfaceSystem>().Capture.FreeingPanels;
}

}  // namespace Engine
