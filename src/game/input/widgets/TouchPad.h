#pragma once

#include "game/input/widgets/AxisPad.h"
#include "game/input/widgets/Swipe.h"

namespace Game::Inputs {

/// The look pad: an unseen area over which a finger drags the view.
class TouchPad final : public AxisPad {
public:
    static void Describe(Engine::TypeBuilder<TouchPad>& type);

    ControlStyle ControlType = ControlStyle::Look;
    float Sensitivity = 1.0f;

    void OnPointerDown(const Engine::Pointer& pressing) override;

protected:
    void OnFrame() override;

private:
    Swipe swipe;
};

}  // namespace Game::Inputs
