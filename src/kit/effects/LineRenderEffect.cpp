/*
 * Passes each request on to four line renderers that together make the beam. A colour picks one
 * set of four materials, a point or a width goes to all the lines alike, and showing or hiding
 * switches only the object `bg`. The calls may come in any order, but the four lines must be set
 * before a call that touches them.
 */
#include "kit/effects/LineRenderEffect.h"

#include "engine/effects/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Pellum::Framework {

void LineRenderEffectMaterial::Describe(TypeBuilder<LineRenderEffectMaterial>& type) {
    type.Field("MaskBeam", &LineRenderEffectMaterial::MaskBeam);
    type.Field("FrontBeam", &LineRenderEffectMaterial::FrontBeam);
    type.Field("BackBeam", &LineRenderEffectMaterial::BackBeam);
    type.Field("BackBeamSecond", &LineRenderEffectMaterial::BackBeamSecond);
}

REGISTER_CLASS(LineRenderEffect);

void LineRenderEffect::Describe(TypeBuilder<LineRenderEffect>& type) {
    type.Field("bg", &LineRenderEffect::bg);
    type.Field("maskBeam", &LineRenderEffect::maskBeam);
    type.Field("frontBeam", &LineRenderEffect::frontBeam);
    type.Field("backBeam", &LineRenderEffect::backBeam);
    type.Field("backBeamSecond", &LineRenderEffect::backBeamSecond);
    type.Field("redRenderEffectMaterial", &LineRenderEffect::redRenderEffectMaterial);
    type.Field("blueRenderEffectMaterial", &LineRenderEffect::blueRenderEffectMaterial);
    type.Field("whiteRenderEffectMaterial", &LineRenderEffect::whiteRenderEffectMaterial);
    type.Field("pinkRenderEffectMaterial", &LineRenderEffect::pinkRenderEffectMaterial);
    type.Field("greenRenderEffectMaterial", &LineRenderEffect::greenRenderEffectMaterial);
    type.Method("ChangeColor", &LineRenderEffect::ChangeColor);
    type.Method("Show", &LineRenderEffect::Show);
    type.Method("Hide", &LineRenderEffect::Hide);
    type.Method("SetPosition", &LineRenderEffect::SetPosition);
    type.Method("SetWidth", &LineRenderEffect::SetWidth);
}

const LineRenderEffectMaterial& LineRenderEffect::MaterialsOf(LineRenderEffectColor color) const {
    switch (color) {
        case LineRenderEffectColor::Blue:
            return blueRenderEffectMaterial;
        case LineRenderEffectColor::White:
            return whiteRenderEffectMaterial;
        case LineRenderEffectColor::Pink:
            return pinkRenderEffectMaterial;
        case LineRenderEffectColor::Green:
            return greenRenderEffectMaterial;
        // Red has no case of its own: it comes here, as does any value outside the enum, so that a
        // set is always returned.
        default:
            return redRenderEffectMaterial;
    }
}

void LineRenderEffect::ChangeColor(LineRenderEffectColor color) {
    const LineRenderEffectMaterial& materials = MaterialsOf(color);
    // Each line takes the material of its own layer, and all four change in the same call, so no
    // two colours are mixed.
    maskBeam->Material = materials.MaskBeam;
    frontBeam->Material = materials.FrontBeam;
    backBeam->Material = materials.BackBeam;
    backBeamSecond->Material = materials.BackBeamSecond;
}

void LineRenderEffect::Show() {
    bg->SetActive(true);
}

// Points, widths and materials are left as they are, and can still be changed while the beam is
// hidden.
void LineRenderEffect::Hide() {
    bg->SetActive(false);
}

// The index must already exist in every line, for nothing is added here: lines of two points take
// 0 and 1.
void LineRenderEffect::SetPosition(int index, Vector3 point) {
    for (const Ref<LineRenderer>& line : Lines()) {
        line->Points[index] = point;
    }
}

void LineRenderEffect::SetWidth(float start, float end) {
    for (const Ref<LineRenderer>& line : Lines()) {
        line->SetWidth(start, end);
    }
}

}  // namespace Pellum::Framework
