/*
 * Keeps the pair of virtual axes behind a one-finger widget. Enabling registers the axes in use,
 * derived widgets write them through WriteAxes, and LetGo returns them to zero when the finger
 * lifts, the game pauses or the widget is disabled.
 */
#include "game/input/widgets/AxisPad.h"

#include "engine/reflection/Describe.h"
#include "game/camera/CameraOrder.h"

using namespace Engine;

namespace Game::Inputs {

void AxisPad::Describe(TypeBuilder<AxisPad>& type) {
    type.Priority(Cameras::Order::Pads);
    type.Field("AxesToUse", &AxisPad::AxesToUse);
    type.Field("HorizontalAxisName", &AxisPad::HorizontalAxisName);
    type.Field("VerticalAxisName", &AxisPad::VerticalAxisName);
}

void AxisPad::OnEnable() {
    if (AxesToUse != AxisOption::OnlyVertical) {
        horizontalAxis.Register(HorizontalAxisName);
    }
    if (AxesToUse != AxisOption::OnlyHorizontal) {
        verticalAxis.Register(VerticalAxisName);
    }
}

void AxisPad::OnDisable() {
    // Must come before the removal, so that the zeros reach axes that are still registered.
    LetGo();
    horizontalAxis.Remove();
    verticalAxis.Remove();
}

void AxisPad::OnPause(bool isPaused) {
    if (isPaused) {
        LetGo();
    }
}

void AxisPad::OnPointerUp(const Pointer& lifted) {
    // After a second finger has taken over, the lift of the first one changes nothing.
    if (pointer == &lifted) {
        LetGo();
    }
}

void AxisPad::LetGo() {
    pointer = nullptr;
    WriteAxes({});
}

void AxisPad::WriteAxes(Vector2 value) {
    horizontalAxis.Set(value.x);
    verticalAxis.Set(value.y);
}

Vector2 AxisPad::OnUsedAxes(Vector2 vector) const {
    return {AxesToUse == AxisOption::OnlyVertical ? 0.0f : vector.x,
            AxesToUse == AxisOption::OnlyHorizontal ? 0.0f : vector.y};
}

}  // namespace Game::Inputs
