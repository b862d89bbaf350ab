/*
 * Feeds the finger's position through a Swipe each frame while it is down, and writes the scaled
 * result to the axes.
 */
#include "game/input/widgets/TouchPad.h"

#include "engine/reflection/Describe.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(TouchPad);

void TouchPad::Describe(TypeBuilder<TouchPad>& type) {
    type.Inherits<AxisPad>();
    type.Field("ControlType", &TouchPad::ControlType);
    type.Field("Sensitivity", &TouchPad::Sensitivity);
}

void TouchPad::OnPointerDown(const Pointer& pressing) {
    AxisPad::OnPointerDown(pressing);
    // Without this, the first frame would count the distance from the previous press as a move.
    swipe.Begin(pressing.Position, ControlType);
}

void TouchPad::OnFrame() {
    if (pointer) {
        WriteAxes(swipe.Advance(pointer->Position, ControlType) * Sensitivity);
    }
}

}  // namespace Game::Inputs
