#pragma once

#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Game::Inputs {

/// A widget that one finger works to write a pair of virtual axes. They exist while it is enabled.
class AxisPad : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<AxisPad>& type);

    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";

    /// A new finger takes over from the one before.
    void OnPointerDown(const Engine::Pointer& pressing) override { pointer = pressing; }
    void OnPointerUp(const Engine::Pointer& lifted) override;
    /// Forgets the finger, and writes zeros.
    virtual void LetGo();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool isPaused) override;

    void WriteAxes(Engine::Vector2 value);
    /// With 0 for an axis that is not used.
    Engine::Vector2 OnUsedAxes(Engine::Vector2 vector) const;

    Engine::Ref<const Engine::Pointer> pointer;

private:
    Engine::VirtualAxis horizontalAxis;
    Engine::VirtualAxis verticalAxis;
};

}  // namespace Game::Inputs
