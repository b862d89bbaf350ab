#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {

class Label;

/// Tells which key captures the mouse for looking around, and, once it is captured, that the same key frees it.
class MouseCaptureHint final : public Component {
public:
    static void Describe(TypeBuilder<MouseCaptureHint>& type);

    Ref<Label> Key;
    Ref<Label> Text;
    std::string CaptureText = "Mouse look and fire";
    std::string FreeText = "Free the mouse";

protected:
    void OnAfterFrame() override;
};

}  // namespace Engine
