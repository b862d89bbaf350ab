/*
 * Runs the tutorial overlay, which shows a hand, a text, a hole in the dimming and a tap area
 * around one control. Show first clears what an earlier call left, then waits in real time before
 * it fills the elements and lifts the control by giving it a canvas with a higher order.
 * RemoveCanvas undoes the lift, and both Show and Dismiss go through it, so that no control stays
 * raised. The lifted control is remembered in parent and its canvas in lift.
 */
#include "game/app/tutorial/PopupTutorial.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "game/app/tutorial/TutorialElements.h"

using namespace Engine;

namespace Game {

namespace {

/// Above the popups' own canvas.
constexpr int LiftedOrder = 115;

}  // namespace

REGISTER_CLASS(PopupTutorial);

void PopupTutorial::Describe(TypeBuilder<PopupTutorial>& type) {
    type.Inherits<BasePopup>();
    type.Field("HandTut", &PopupTutorial::HandTut);
    type.Field("bg", &PopupTutorial::bg);
    type.Field("tutorialContent", &PopupTutorial::tutorialContent);
    type.Field("holeMask", &PopupTutorial::holeMask);
    type.Field("tapContinue", &PopupTutorial::tapContinue);
    type.Field("timeDelayDefault", &PopupTutorial::timeDelayDefault);
    type.State("parent", &PopupTutorial::parent);
    type.Method("ButtonClose", &PopupTutorial::ButtonClose);
}

void PopupTutorial::Show(Ref<Transform> control, std::optional<HandTutData> hand,
                         std::optional<TutorialContentData> content, std::optional<HoleMaskData> hole,
                         std::optional<TapContinueData> tap, std::optional<DelayData> delay) {
    PopupTutorial& popup = Summon(Instance, "PopupTutorial");
    popup.HandTut->Hide();
    popup.tutorialContent->Hide();
    popup.holeMask->Hide();
    popup.tapContinue->Hide();
    popup.Open();
    popup.RemoveCanvas();
    // Stops a delayed call that an earlier Show may still have waiting, which would otherwise put
    // its old elements over the new ones.
    popup.StopAllRoutines();
    // The records are captured by value because this runs after Show has returned. The caller's
    // OnComplete comes last, when all the elements are set.
    popup.StartRoutine(DelayCallbackRealTime(delay ? delay->timeDelay : popup.timeDelayDefault, [=, &popup] {
        popup.tapContinue->SetData(tap);
        popup.tutorialContent->SetData(content);
        popup.holeMask->SetData(hole);
        if (control) {
            // Lifting comes before the hand is set: if it has to release another control,
            // RemoveCanvas hides the hand.
            popup.AddCanvas(control->GetObject(), control->GetObject(), hand);
            popup.HandTut->SetData(control, hand);
        }
        if (delay && delay->OnComplete) {
            delay->OnComplete();
        }
    }));
}

void PopupTutorial::Dismiss() {
    if (Instance) {
        Instance->StopAllRoutines();
        Instance->RemoveCanvas();
        Instance->HandTut->Hide();
        SendAway(Instance);
    }
}

void PopupTutorial::AddCanvas(SceneObject& control, SceneObject& handHolder, std::optional<HandTutData> hand) {
    // The same control with its canvas still held is only updated. Otherwise the old lift is
    // undone first, while parent and lift still name it.
    if (parent != &control.GetTransform() || !lift) {
        RemoveCanvas();
        lift = control.FindOrAdd<Canvas>();
    }
    AddHandWorldSpace(control, handHolder);
    lift->OverridesOrder = true;
    lift->Order = LiftedOrder;
    lift->TakesTouches = hand && hand->showHand;
}

void PopupTutorial::RemoveCanvas() {
    if (!parent) {
        return;
    }
    // The canvas component stays on the control, so its settings are put back by hand: no order of
    // its own, and touches accepted again.
    if (const Ref<Canvas> canvas = std::exchange(lift, nullptr)) {
        canvas->OverridesOrder = false;
        canvas->TakesTouches = true;
    }
    HandTut->SetData(nullptr, {});
    RemoveHandWorldSpace();
}

void PopupTutorial::AddHandWorldSpace(SceneObject& control, SceneObject& handHolder) {
    parent = control.GetTransform();
    handParent = handHolder.GetTransform();
}

void PopupTutorial::RemoveHandWorldSpace() {
    parent = nullptr;
    handParent = nullptr;
}

}  // namespace Game
