#pragma once

#include "engine/ui/controls/Control.h"

namespace Engine {

/// A switch, a check box, a radio button or a tab.
class Toggle : public Control {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    Ref<SceneObject> WhenOn;   ///< shown while it is on
    Ref<SceneObject> WhenOff;  ///< shown while it is off

    /// Of the exclusive toggles with one parent, at most one is on, and a click never turns that one off.
    bool IsExclusive = false;

    /// On every real change, whoever causes it.
    Signal<bool> Changed;

    bool IsOn() const { return isOn; }
    void SetOn(bool value);
    void SetOnSilently(bool value);

    void OnPointerClick(const Pointer& pointer) override;

protected:
    void OnEnable() override;

private:
    void TurnSiblingsOff();

    bool isOn = false;
};

}  // namespace Engine
