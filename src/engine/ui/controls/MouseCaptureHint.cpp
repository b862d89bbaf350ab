/*
 * Keeps two optional labels in step with the capture key's binding and with whether the mouse is
 * captured now. It asks for both after each frame instead of listening for changes, so a new
 * binding or a freed mouse shows without any call to this component.
 */
#include "engine/ui/controls/MouseCaptureHint.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Label.h"

namespace Engine {

REGISTER_CLASS(MouseCaptureHint);

void MouseCaptureHint::Describe(TypeBuilder<MouseCaptureHint>& type) {
    type.Field("Key", &MouseCaptureHint::Key);
    type.Field("Text", &MouseCaptureHint::Text);
    type.Field("CaptureText", &MouseCaptureHint::CaptureText);
    type.Field("FreeText", &MouseCaptureHint::FreeText);
}

void MouseCaptureHint::OnAfterFrame() {
    const auto show = [](Label& label, const std::string& text) {
        // Comparing first leaves the label untouched in frames where nothing changed.
        if (label.Text() != text) {
            label.SetText(text);
        }
    };
    if (Key) {
        show(*Key, SystemOf<InputSystem>().Bindings.CaptureKey);
    }
    if (Text) {
        show(*Text, SystemOf<InterfaceSystem>().Capture.IsCaptured() ? FreeText : CaptureText);
    }
}

}  // namespace Engine
