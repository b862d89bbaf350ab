#pragma once

#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Game::Inputs {

/// A virtual axis for buttons to write, such as two pedals. Content binds their presses and releases to `SetAxis`.
class ControlButtonManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ControlButtonManager>& type);

    std::string AxisName = "Vertical";

    void SetAxis(float value) { axis.Set(value); }
    /// For a pair of buttons that may overlap: the later press wins, and its release goes back to the earlier one.
    void Hold(float value);
    void Release(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool active = false;  ///< while its axis is there
    Engine::VirtualAxis axis;
    Engine::List<float> heldValues;
};

/// Nudges a virtual axis, once at each press and once back at each release.
class AxisTouchButton final : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<AxisTouchButton>& type);

    std::string axisName = "Horizontal";
    float axisValue = 1.0f;      ///< where a press nudges it towards
    float responseSpeed = 3.0f;  ///< the size of a nudge is this times the frame's length
    float returnToCentreSpeed =
        3.0f;  ///< a template's setting; a release nudges the axis back at `responseSpeed` as a press does

    void OnPointerDown(const Engine::Pointer&) override { Nudge(axisValue); }
    void OnPointerUp(const Engine::Pointer&) override { Nudge(0.0f); }

protected:
    void OnEnable() override;
    void OnDisable() override { axis.Remove(); }

private:
    void Nudge(float goal);

    Engine::Ref<AxisTouchButton> pairedWith;  ///< the other button on the same axis, if any
    Engine::VirtualAxis axis;
};

/// Clicks the button on its object when a virtual button is pressed.
class InputButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InputButton>& type);

    std::string InputButtonName;

protected:
    void OnFrame() override;
};

}  // namespace Game::Inputs
