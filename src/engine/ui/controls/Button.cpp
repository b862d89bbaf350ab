/*
 * Passes a click, whether it comes from a pointer or from a call to Click, on to the listeners of
 * Clicked while the button is usable.
 */
#include "engine/ui/controls/Button.h"

#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(Button);

void Button::Describe(TypeBuilder<Button>& type) {
    type.Inherits<Control>();
    type.Field("Clicked", &Button::Clicked);
    type.Method("Click", &Button::Click);
}

void Button::Click() {
    if (IsUsable()) {
        Clicked.Emit();
    }
}

void Button::OnPointerClick(const Pointer&) {
    Click();
}

}  // namespace Engine
