/*
 * Turns one finger into axis values, asking the swipe first and falling back on the stick when the
 * swipe gives zero. A press puts the base and thumb under the finger, and each frame then draws
 * the base after the thumb before the value is written.
 */
#include "game/input/widgets/JoyPad.h"

#include "engine/platform/Screen.h"
#include "engine/reflection/Describe.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(JoyPad);

void JoyPad::Describe(TypeBuilder<JoyPad>& type) {
    type.Inherits<KnobPad>();
    type.Field("UsePad", &JoyPad::UsePad);
    type.Field("PadControlStyle", &JoyPad::PadControlStyle);
    type.Field("UseJoy", &JoyPad::UseJoy);
    type.Field("JoySensitivity", &JoyPad::JoySensitivity);
    type.Field("JoySensitivityLimit", &JoyPad::JoySensitivityLimit);
    type.Field("Multipler", &JoyPad::Multipler);
}

void JoyPad::OnPointerDown(const Pointer& pressing) {
    LetGo();
    KnobPad::OnPointerDown(pressing);
    // Begin keeps this origin for the Absolute style alone and overwrites it for the others. It
    // has to be read before ShowAt moves the base.
    swipe.onDownPosition = BasePixel();
    swipe.Begin(pressing.Position, PadControlStyle);
    ShowAt(pressing.Position, pressing.Position);
}

void JoyPad::OnFrame() {
    if (!pointer || (!UseJoy && !UsePad)) {
        return;
    }
    const Vector2 deflection = Deflection();
    TrailFinger(deflection);
    Vector2 value = UsePad ? swipe.Advance(pointer->Position, PadControlStyle) : Vector2::Zero;
    if (UseJoy && value == Vector2::Zero) {
        value = Vector2{BeyondDeadZone(deflection.x), BeyondDeadZone(deflection.y)} * JoySensitivity;
    }
    WriteAxes(value * Multipler);
}

void JoyPad::TrailFinger(Vector2 deflection) {
    const float range = RangeInPixels();
    const Vector2 margin = Vector2::One * range;
    const Vector2 thumb = BasePixel() + deflection * range;
    // With a range of 100 pixels and the finger 150 to the right, the base moves 50, leaving the
    // thumb one range away.
    const Vector2 base = thumb - Vector2::ClampLength(deflection, 1.0f) * range;
    ShowAt(Vector2::Max(margin, Vector2::Min(base, Screen::Size() - margin)), thumb);
}

float JoyPad::BeyondDeadZone(float deflection) const {
    if (JoySensitivityLimit < 0.0f || JoySensitivityLimit >= 1.0f) {
        return 0.0f;
    }
    // Rescaled so that the value grows from 0 at the limit: with a limit of 0.2, a deflection of
    // 0.6 gives 0.5.
    return Math::Sign(deflection) * Math::InverseLerp(JoySensitivityLimit, 1.0f, std::abs(deflection));
}

}  // namespace Game::Inputs
