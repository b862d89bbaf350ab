/*
 * Pulses a panel by fading its picture back and forth between two opacities. `Activate` and
 * `Deactivate` switch the panel, and the frame step starts the next fade once the last has reached
 * its goal.
 */
#include "game/ui/displays/DangerIndicator.h"

#include "engine/scene/Essentials.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Picture.h"

using namespace Engine;

namespace Game::UI {

void DangerIndicator::Describe(TypeBuilder<DangerIndicator>& type) {
    type.Field("Panel", &DangerIndicator::Panel);
    type.Field("Duration", &DangerIndicator::Duration);
    type.Field("MaxAlpha", &DangerIndicator::MaxAlpha);
    type.Field("MinAlpha", &DangerIndicator::MinAlpha);
    type.Field("IsActive", &DangerIndicator::IsActive);
    type.Method("Activate", &DangerIndicator::Activate);
    type.Method("Deactivate", &DangerIndicator::Deactivate);
}
REGISTER_CLASS(DangerIndicator);

Ref<DangerIndicator> DangerIndicator::Instance() {
    // Searches the scene when no instance is known yet, so a caller may come before `OnCreate`;
    // while none is found, each call searches again.
    if (!instance) {
        instance = FindInScene<DangerIndicator>();
    }
    return instance;
}

void DangerIndicator::OnCreate() {
    if (!instance) {
        instance = this;
    }
    panelImage = Panel ? Panel->Find<Picture>() : nullptr;
    if (!panelImage) {
        Log::Error("Set panel for danger indicator and check that panel have component 'Image'");
    }
    Deactivate();
}

void DangerIndicator::Activate() {
    // The flag makes repeated calls harmless, so callers need not remember whether the panel is
    // already on.
    if (!IsActive) {
        Panel->SetActive(true);
        IsActive = true;
    }
}

void DangerIndicator::Deactivate() {
    if (IsActive) {
        Panel->SetActive(false);
        IsActive = false;
    }
}

void DangerIndicator::OnFrame() {
    if (!IsActive || !panelImage) {
        return;
    }
    // A fade may stop a rounding error short of its goal.
    constexpr float Tolerance = 1e-4f;
    const float alpha = panelImage->Opacity;
    // With limits 0 and 1, an opacity of 1 turns `increase` off and fades to 0; there it turns on
    // again and fades to 1. A picture that starts below `MaxAlpha` would not set off the first
    // fade.
    if (increase ? alpha >= MaxAlpha - Tolerance : alpha <= MinAlpha + Tolerance) {
        increase = !increase;
        Tween::Fade(*panelImage, increase ? MaxAlpha : MinAlpha, Duration).WithEase(Ease::Linear);
    }
}

}  // namespace Game::UI
