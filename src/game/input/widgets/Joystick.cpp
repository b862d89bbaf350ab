/*
 * Drives the axes from the finger's offset from the base, held within one range and shaped by a
 * curve. Press and drag both end in FollowFinger, so the value changes on pointer events and not
 * by the frame.
 */
#include "game/input/widgets/Joystick.h"

#include "engine/scene/Essentials.h"
#include "game/core/managers/GameManager.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(Joystick);

void Joystick::Describe(TypeBuilder<Joystick>& type) {
    type.Inherits<KnobPad>();
    type.Field("StaticPosition", &Joystick::StaticPosition);
    type.Field("InputModefaer", &Joystick::InputModefaer);
    type.Field("DebugLog", &Joystick::DebugLog);
}

void Joystick::OnPointerDown(const Pointer& pressing) {
    KnobPad::OnPointerDown(pressing);
    if (!StaticPosition) {
        ShowAt(pressing.Position, pressing.Position);
    }
    FollowFinger();
}

void Joystick::OnDrag(const Pointer& dragging) {
    // A finger that is still down takes the stick back once the one that took over has lifted.
    if (!pointer) {
        pointer = dragging;
    }
    if (pointer == &dragging) {
        FollowFinger();
    }
}

void Joystick::FollowFinger() {
    // Clamping the length rather than each axis keeps the thumb in a circle: a pull of (1, 1)
    // becomes about (0.71, 0.71).
    const Vector2 deflection = Vector2::ClampLength(Deflection(), 1.0f);
    ShowAt(BasePixel(), BasePixel() + deflection * RangeInPixels());
    WriteAxes({Shaped(deflection.x), Shaped(deflection.y)});
}

float Joystick::Shaped(float deflection) const {
    // The curve is given the size alone, from 0 to 1, and so serves both directions.
    const float value = Math::Sign(deflection) * InputModefaer.Evaluate(std::abs(deflection));
    if (DebugLog && Managers::GameManager::ShowDebugs) {
        Log::Info("{:.3f} -> {:.3f}", deflection, value);
    }
    return value;
}

}  // namespace Game::Inputs
