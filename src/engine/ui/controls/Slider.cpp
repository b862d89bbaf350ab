/*
 * Holds a number within a range and shows it by a fill and a handle. Presses and drags become a
 * fraction of the track, then a value, and end in SetValueSilently, which stores it and updates
 * both visuals. SetValue wraps that step to tell listeners.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace Engine {

REGISTER_CLASS(Slider);

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Inherits<Control>();
    type.Field("Minimum", &Slider::minimum);
    type.Field("Maximum", &Slider::maximum);
    type.Field("Value", &Slider::value);
    type.Field("WholeNumbers", &Slider::WholeNumbers);
    type.Field("IsReadOnly", &Slider::IsReadOnly);
    type.Field("Fill", &Slider::Fill);
    type.Field("Handle", &Slider::Handle);
    type.Field("Changed", &Slider::Changed);
    type.Property("Fraction", &Slider::Fraction);
    type.Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueSilently(wanted);
    // Compared after rounding and clamping, so a drag past the end or within one whole number
    // emits nothing.
    if (value != before) {
        Changed.Emit(value);
    }
}

void Slider::SetValueSilently(float wanted) {
    // NaN would pass through the clamp and stick, so the old value is kept.
    if (!std::isnan(wanted)) {
        value = Math::Clamp(WholeNumbers ? Math::Round(wanted) : wanted, minimum, maximum);
    }
    if (Fill) {
        Fill->SetFillAmount(Fraction());
    }
    if (Handle) {
        Handle->SetAnchors({Fraction(), Handle->AnchorMin().y}, {Fraction(), Handle->AnchorMax().y});
    }
}

void Slider::SetRange(float low, float high) {
    minimum = low;
    maximum = high;
    // Fits the old value to the new range: 8 becomes 5 if the maximum drops to 5, and listeners
    // hear of it.
    SetValue(value);
}

float Slider::Fraction() const {
    return Math::InverseLerp(minimum, maximum, value);
}

void Slider::SetFraction(float fraction) {
    SetValue(Math::Lerp(minimum, maximum, fraction));
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    // The handle's anchors are fractions of its parent, so the pointer is measured there too. On a
    // track from -100 to 100, a point at 50 gives 0.75.
    const Widget& track = Widget::Of(Handle ? Handle->GetTransform().Parent()->GetObject() : GetObject());
    const std::optional<Vector2> point = track.ScreenToLocal(pointer.Position);
    if (point && IsUsable()) {
        SetFraction(Math::InverseLerp(track.Area().x, track.Area().Max().x, point->x));
    }
}

void Slider::OnEnable() {
    // Brings the visuals in line with the stored value without emitting Changed.
    SetValueSilently(value);
}

}  // namespace Engine
