/*
 * Connects on-screen buttons with virtual input, in both directions. Two components register a
 * virtual axis while they are enabled and write it when their buttons are pressed or released. The
 * third goes the other way, and clicks a real button when a virtual one goes down.
 */
#include "game/input/widgets/AxisButtons.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Button.h"
#include "game/input/Controls.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(ControlButtonManager);
REGISTER_CLASS(AxisTouchButton);
REGISTER_CLASS(InputButton);

void ControlButtonManager::Describe(TypeBuilder<ControlButtonManager>& type) {
    type.Field("AxisName", &ControlButtonManager::AxisName);
    type.State("active", &ControlButtonManager::active);
    type.Property("Value", [](const ControlButtonManager& self) { return self.axis.Value(); });
    type.Method("SetAxis", &ControlButtonManager::SetAxis);
    type.Method("Hold", &ControlButtonManager::Hold);
    type.Method("Release", &ControlButtonManager::Release);
}

void ControlButtonManager::Hold(float value) {
    heldValues.push_back(value);
    SetAxis(value);
}

void ControlButtonManager::Release(float value) {
    heldValues.Remove(value);
    // After Hold(1) and Hold(-1) the axis is -1. Release(-1) brings back 1, and Release(1) then
    // leaves 0.
    SetAxis(heldValues.empty() ? 0.0f : heldValues.back());
}

void ControlButtonManager::OnEnable() {
    axis.Register(AxisName);
    active = true;
}

void ControlButtonManager::OnDisable() {
    // Forgets the held values, so that a press from before the disabling can't come back at a
    // later Release.
    heldValues.clear();
    axis.Remove();
    active = false;
}

void AxisTouchButton::Describe(TypeBuilder<AxisTouchButton>& type) {
    type.Field("axisName", &AxisTouchButton::axisName);
    type.Field("axisValue", &AxisTouchButton::axisValue);
    type.Field("responseSpeed", &AxisTouchButton::responseSpeed);
    type.Field("returnToCentreSpeed", &AxisTouchButton::returnToCentreSpeed);
    type.State("pairedWith", &AxisTouchButton::pairedWith);
}

void AxisTouchButton::OnEnable() {
    axis.Register(axisName);
    const List<Ref<AxisTouchButton>> buttons = FindAllInScene<AxisTouchButton>();
    const Ref<AxisTouchButton>* other = buttons.FindIf(
        [this](const Ref<AxisTouchButton>& button) { return button != this && button->axisName == axisName; });
    // The search result points into the local list, so the Ref itself is copied out.
    pairedWith = other ? *other : nullptr;
}

void AxisTouchButton::Nudge(float goal) {
    // Runs once for each press or release, not in every frame. With a speed of 3 and a frame of
    // 0.02 seconds, a press moves the axis from 0 to 0.06.
    axis.Set(Math::MoveTowards(axis.Value(), goal, responseSpeed * Time::Delta()));
}

void InputButton::Describe(TypeBuilder<InputButton>& type) {
    type.Field("InputButtonName", &InputButton::InputButtonName);
}

void InputButton::OnFrame() {
    if (Controls::GetButtonDown(InputButtonName)) {
        // Needs a Button on the same object.
        Find<Button>()->Click();
    }
}

}  // namespace Game::Inputs
