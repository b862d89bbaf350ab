/*
 * Ties virtual buttons to presses on the control. An entry in the held map stands for a button
 * being held, so erasing entries is how buttons are let go.
 */
#include "engine/ui/controls/ButtonHandler.h"

#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(ButtonHandler);

void ButtonHandler::Describe(TypeBuilder<ButtonHandler>& type) {
    type.Inherits<Control>();
    type.Field("ButtonName", &ButtonHandler::ButtonName);
    type.Method("Press", &ButtonHandler::Press);
    type.Method("Release", &ButtonHandler::Release);
}

void ButtonHandler::Press(const std::string& name) {
    held[name].Press(name);
}

void ButtonHandler::Release(const std::string& name) {
    held.erase(name);
}

void ButtonHandler::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    // The base class ignores the press when the control is not usable.
    if (IsPressed() && !ButtonName.empty()) {
        Press(ButtonName);
    }
}

void ButtonHandler::OnPointerUp(const Pointer& pointer) {
    Control::OnPointerUp(pointer);
    // Another finger may still be on the control, which then keeps the button held.
    if (!IsPressed()) {
        Release(ButtonName);
    }
}

void ButtonHandler::OnDisable() {
    held.clear();
}

}  // namespace Engine
