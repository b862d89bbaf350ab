#pragma once

#include "engine/math/Curve.h"
#include "game/input/widgets/KnobPad.h"

namespace Game::Inputs {

/// The stick. Its object is the area in which it can be touched.
class Joystick final : public KnobPad, public Engine::DragHandler {
public:
    static void Describe(Engine::TypeBuilder<Joystick>& type);

    bool StaticPosition = false;  ///< otherwise it jumps to where the finger comes down
    Engine::Curve InputModefaer = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);  ///< from deflection to value
    bool DebugLog = false;

    void OnPointerDown(const Engine::Pointer& pressing) override;
    void OnDrag(const Engine::Pointer& dragging) override;
    void OnDragEnd(const Engine::Pointer& lifted) override { OnPointerUp(lifted); }

private:
    void FollowFinger();
    float Shaped(float deflection) const;
};

}  // namespace Game::Inputs
