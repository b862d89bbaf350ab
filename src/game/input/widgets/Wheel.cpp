#include "game/input/widgets/Wheel.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Widget.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(Wheel);

void Wheel::Describe(TypeBuilder<Wheel>& type) {
    type.Field("WheelImage", &Wheel::WheelImage);
    type.Field("MaxMinRotationAngle", &Wheel::MaxMinRotationAngle);
    type.Field("WheelMoveSmoothness", &Wheel::WheelMoveSmoothness);
    type.Field("horizontalAxisName", &Wheel::horizontalAxisName);
    type.State("_currWheelAngle", &Wheel::_currWheelAngle);
}

void Wheel::OnPointerDown(const Pointer& pointer) {
    LetGo();
    _wheelStartPos = WheelImage->Position();
    Transform& wheel = WheelImage->GetTransform();
    const float radius = WheelImage->Size().y / 2.0f * wheel.WorldScale().y;
    spoke = (pointer.Position - wheel.Position().XY()).Normalized() * radius;
    const Vector2 centre = pointer.Position - spoke;
    wheel.SetPosition({centre.x, centre.y, 0.0f});
}

void Wheel::OnDrag(const Pointer& pointer) {
    constexpr float LargestTurn = 90.0f;  // more is a finger crossing the hub
    const Vector2 newSpoke = pointer.Position - WheelImage->GetTransform().Position().XY();
    if (!_wheelStartPos || newSpoke.Approximately({})) {
        return;
    }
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
    if (!_wheelStartPos && _currWheelAngle != 0.0f) {
        UpdateVirtualAxes(Math::Lerp(_currWheelAngle, 0.0f, Time::Delta() * WheelMoveSmoothness));
    }
    WheelImage->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, _currWheelAngle});
}

void Wheel::UpdateVirtualAxes(float degrees) {
    _currWheelAngle = degrees;
    horizontalVirtualAxis.Set(MaxMinRotationAngle > 0.0f ? degrees / MaxMinRotationAngle : 0.0f);
}

void Wheel::LetGo() {
    if (const std::optional<Vector2> place = std::exchange(_wheelStartPos, std::nullopt)) {
        WheelImage->SetPosition(*place);
    }
}

}  // namespace Game::Inputs
