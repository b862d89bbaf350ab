/*
 * Lights an arrow by where the thumb is drawn, not by an axis value, so whatever moves the thumb
 * can light it. OnFrame compares Lean with the threshold and picks one of two colours.
 */
#include "game/input/widgets/StickArrow.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"
#include "game/input/widgets/KnobPad.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(StickArrow);

void StickArrow::Describe(TypeBuilder<StickArrow>& type) {
    type.Field("LitColor", &StickArrow::LitColor);
    type.Field("LitFrom", &StickArrow::LitFrom);
    type.Method("Lean", &StickArrow::Lean);
}

void StickArrow::OnStart() {
    stick = FindInParents<KnobPad>();
    picture = Find<Picture>();
    if (picture) {
        restingColor = picture->Color;
    }
}

float StickArrow::Lean() const {
    if (!stick || !stick->Thumb || !stick->Base) {
        return 0.0f;
    }
    const Vector2 base = stick->Base->GetTransform().Position().XY();
    const Vector2 towardsArrow = (GetTransform().Position().XY() - base).Normalized();
    const float range = static_cast<float>(stick->MovementRange) * stick->GetTransform().WorldScale().x;
    if (range <= 0.0f) {
        return 0.0f;
    }
    const Vector2 thumb = stick->Thumb->GetTransform().Position().XY();
    // With a range of 100 pixels and the thumb 30 right and 10 up, an arrow on the right gets 0.3,
    // one above 0.1 and one on the left -0.3. Two neighbours can thus be lit together.
    return Vector2::Dot(thumb - base, towardsArrow) / range;
}

void StickArrow::OnFrame() {
    if (picture) {
        picture->Color = Lean() >= LitFrom ? LitColor : restingColor;
    }
}

}  // namespace Game::Inputs
