#pragma once

#include <map>
#include <string>

#include "engine/input/VirtualInput.h"
#include "engine/ui/controls/Control.h"

namespace Engine {

/// An on-screen control that holds a virtual button for as long as it is pressed.
class ButtonHandler final : public Control {
public:
    static void Describe(TypeBuilder<ButtonHandler>& type);

    std::string ButtonName;  ///< may be empty, when another component calls `Press` and `Release`

    /// Holds any named button, until `Release` or until this control is hidden.
    void Press(const std::string& name);
    void Release(const std::string& name);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

protected:
    void OnDisable() override;

private:
    std::map<std::string, VirtualButton> held;
};

}  // namespace Engine
