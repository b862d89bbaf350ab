/*
 * Turns the angle that a finger sweeps round the wheel's centre into a horizontal axis value. A
 * press moves the wheel so that the finger lies on its rim, and each drag adds the angle between
 * the last spoke and the new one. The physics step draws the angle and, with no finger on the
 * wheel, winds it back towards zero.
 */
#include "game/input/widgets/Wheel.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Widget.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(Wheel);

void Wheel::Describe(TypeBuilder<Wheel>& type) {
    type.Field("MovementRange", &Wheel::MovementRange);
    type.Field("WheelImage", &Wheel::WheelImage);
    type.Field("MaxMinRotationAngle", &Wheel::MaxMinRotationAngle);
    type.Field("WheelMoveSmoothness", &Wheel::WheelMoveSmoothness);
    type.Field("horizontalAxisName", &Wheel::horizontalAxisName);
    type.State("_currWheelAngle", &Wheel::_currWheelAngle);
    type.State("_isSteering", &Wheel::_isSteering);
}

namespace {

float DegreesOf(Vector2 spoke) {
    return std::atan2(spoke.y, spoke.x) * Math::RadiansToDegrees;
}

}  // namespace

void Wheel::OnStart() {
    wheelTransform = WheelImage->GetTransform();
    if (const Ref<Widget> widget = Find<Widget>()) {
        _startPos = widget->Position();
    }
}

Transform& Wheel::WheelTransform() {
    if (!wheelTransform) {
        wheelTransform = WheelImage->GetTransform();
    }
    return *wheelTransform;
}

void Wheel::OnPointerDown(const Pointer& pointer) {
    // Puts a wheel that is still held back at rest, so that the next line does not note a
    // displaced place.
    LetGo();
    _wheelStartPos = WheelImage->Position();
    _isSteering = true;
    Transform& wheel = WheelTransform();
    _wheelRadius = WheelImage->Size().y / 2.0f * wheel.WorldScale().y;
    spoke = (pointer.Position - wheel.Position().XY()).Normalized() * _wheelRadius;
    // With a radius of 50 and the finger 80 to the right of the centre, the wheel moves 30 to the
    // right.
    _tempWheelPos = pointer.Position - spoke;
    wheel.SetPosition({_tempWheelPos.x, _tempWheelPos.y, 0.0f});
    _angleOld = _angleNew = DegreesOf(spoke);
}

void Wheel::OnDrag(const Pointer& pointer) {
    constexpr float LargestTurn = 90.0f;  // more is a finger crossing the hub
    const Vector2 newSpoke = pointer.Position - _tempWheelPos;
    if (!_isSteering || newSpoke.Approximately({})) {
        return;
    }
    _angleOld = std::exchange(_angleNew, DegreesOf(newSpoke));
    // Adding up small turns lets the angle pass 180 degrees, which a single spoke's angle cannot
    // tell. The spoke is replaced even when the turn is then dropped, so the next drag is measured
    // from the new side.
    const float turn = Vector2::SignedAngle(std::exchange(spoke, newSpoke), newSpoke);
    if (std::abs(turn) <= LargestTurn) {
        UpdateVirtualAxes(Math::Clamp(_currWheelAngle + turn, -MaxMinRotationAngle, MaxMinRotationAngle));
    }
}

void Wheel::OnDisable() {
    LetGo();
    _currWheelAngle = 0.0f;
    horizontalVirtualAxis.Remove();
}

void Wheel::TurnWheel() {
    if (!_isSteering && _currWheelAngle != 0.0f) {
        // Takes off a share of what is left, so it slows near the centre: at a step of 0.02
        // seconds and a rate of 1, 100 degrees become 98.
        UpdateVirtualAxes(Math::Lerp(_currWheelAngle, 0.0f, Time::Delta() * WheelMoveSmoothness));
    }
    WheelTransform().SetLocalEulerAngles({0.0f, 0.0f, _currWheelAngle});
}

void Wheel::UpdateVirtualAxes(float degrees) {
    _currWheelAngle = degrees;
    // At a limit of 540 degrees, 270 give 0.5. A limit of 0 gives 0 instead of a division by zero.
    horizontalVirtualAxis.Set(MaxMinRotationAngle > 0.0f ? degrees / MaxMinRotationAngle : 0.0f);
}

void Wheel::LetGo() {
    _isSteering = false;
    if (const std::optional<Vector2> place = std::exchange(_wheelStartPos, std::nullopt)) {
        WheelImage->SetPosition(*place);
    }
}

}  // namespace Game::Inputs
