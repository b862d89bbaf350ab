/*
 * Draws a stat as a scaled sprite and a text, and hides both while the stat is full or empty.
 * `UpdateDisplayValue` settles the visibility first, and goes on to the parts only when there is
 * something to show.
 */
#include "game/ui/views/WorldStatBar.h"

#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Game {

void WorldStatBar::Describe(TypeBuilder<WorldStatBar>& type) {
    type.Inherits<CharacterStatDisplay>();
    type.Field("CamTrf", &WorldStatBar::CamTrf);
    type.Field("SpriteFrontTrf", &WorldStatBar::SpriteFrontTrf);
    type.Field("TextMesh", &WorldStatBar::TextMesh);
    type.State("percentage", &WorldStatBar::percentage);
    type.State("isSetActive", &WorldStatBar::isSetActive);
}
REGISTER_CLASS(WorldStatBar);

void WorldStatBar::FindParts() {
    if (!CamTrf && Camera::Main()) {
        CamTrf = Camera::Main()->GetTransform();
    }
    if (!TextMesh) {
        TextMesh = FindInChildren<Label>(Inactive::Include);
    }
}

void WorldStatBar::UpdateDisplayValue() {
    constexpr float Percent = 100.0f;
    // Both comparisons are strict, so `max` is above zero wherever it divides below. At 30 of 120
    // the bar is scaled to 0.25 and reads "25/100".
    const bool isPartlyFull = current > 0.0f && current < max;
    SetStatBarActive(isPartlyFull);
    if (!isPartlyFull) {
        return;
    }

    // A character may be hurt before its bar has started.
    FindParts();
    percentage = current / max;
    const Vector3 scale = SpriteFrontTrf->LocalScale();
    SpriteFrontTrf->SetLocalScale({percentage, scale.y, scale.z});
    TextMesh->SetText(fmt::format("{:.0f}{}", percentage * Percent, ofHundredString));
    if (CamTrf) {
        // Copies the camera's rotation, so the bar lies parallel to the view instead of pointing
        // at the camera.
        GetTransform().SetRotation(CamTrf->Rotation());
    }
}

void WorldStatBar::SetStatBarActive(bool isActive) {
    // Stores the new state and compares the old one, so children are touched on a change alone.
    if (std::exchange(isSetActive, isActive) == isActive) {
        return;
    }
    for (const Ref<Transform>& child : GetTransform().Children()) {
        child->GetObject().SetActive(isActive);
    }
}

}  // namespace Game
