/*
 * Moves a thumb and a base for the pads derived from it, and measures the finger's offset from the
 * base. ShowAt notes the resting places on the first move, and LetGo restores and forgets them.
 */
#include "game/input/widgets/KnobPad.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Widget.h"

using namespace Engine;

namespace Game::Inputs {

void KnobPad::Describe(TypeBuilder<KnobPad>& type) {
    type.Inherits<AxisPad>();
    type.Field("Thumb", &KnobPad::Thumb);
    type.Field("Base", &KnobPad::Base);
    type.Field("MovementRange", &KnobPad::MovementRange);
}

void KnobPad::LetGo() {
    AxisPad::LetGo();
    if (const std::optional<Places> places = std::exchange(restingPlaces, std::nullopt)) {
        Thumb->SetPosition(places->Thumb);
        Base->SetPosition(places->Base);
    }
}

float KnobPad::RangeInPixels() const {
    return static_cast<float>(MovementRange) * GetTransform().WorldScale().x;
}

Vector2 KnobPad::BasePixel() const {
    return Base->GetTransform().Position().XY();
}

Vector2 KnobPad::Deflection() const {
    const float range = RangeInPixels();
    // Not clamped: with a range of 50 pixels, a finger 75 to the right gives 1.5. A finger must be
    // down, since the pointer is read unchecked.
    return range > 0.0f ? OnUsedAxes(pointer->Position - BasePixel()) / range : Vector2::Zero;
}

void KnobPad::ShowAt(Vector2 basePixel, Vector2 thumbPixel) {
    // Later calls must not note the places again, or LetGo would restore displaced ones.
    if (!restingPlaces) {
        restingPlaces = Places{Thumb->Position(), Base->Position()};
    }
    Base->GetTransform().SetPosition({basePixel.x, basePixel.y, 0.0f});
    Thumb->GetTransform().SetPosition({thumbPixel.x, thumbPixel.y, 0.0f});
}

}  // namespace Game::Inputs
