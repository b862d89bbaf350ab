#pragma once

#include "engine/ui/controls/Control.h"

namespace Engine {

/// Raises `Clicked` when a press ends on it.
class Button : public Control {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// Its listeners all run, even if one of them hides or destroys the button.
    Signal<> Clicked;

    /// Clicks it as a finger would: nothing happens unless it is usable.
    void Click();

    void OnPointerClick(const Pointer& pointer) override;
};

}  // namespace Engine
