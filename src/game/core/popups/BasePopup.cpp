/*
 * Animates a popup in and out while telling the popup manager when to place masks and when the
 * popup is gone. Open activates the object, whose OnEnable places the masks, and then runs Init,
 * which starts the growth and the fade. Hiding ends in FinishHiding, which deactivates the object,
 * at once without bgScale and otherwise when the shrink completes.
 */
#include "game/core/popups/BasePopup.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/WidgetGroup.h"
#include "game/core/popups/PopupManager.h"

using namespace Engine;
using Game::PopupManager;

namespace Pellum::Framework {
namespace {

// Both parameters are taken by value, so the suspended routine owns its callback; a reference
// could dangle by the time it resumes.
Routine CallAfter(Wait wait, BasePopup::Callback callback) {
    co_await wait;
    if (callback) {
        callback();
    }
}

}  // namespace

void BasePopup::Describe(TypeBuilder<BasePopup>& type) {
    type.Field("bgScale", &BasePopup::bgScale);
    type.Field("animShow", &BasePopup::animShow);
    type.Field("animHide", &BasePopup::animHide);
    type.Field("animDuration", &BasePopup::animDuration);
    type.Field("popupType", &BasePopup::popupType);
    type.Field("customScale", &BasePopup::customScale);
    type.Property("AlphaValue", &BasePopup::AlphaValue);
    type.Method("Hide", &BasePopup::Hide);
}
REGISTER_CLASS(BasePopup);

Ref<BasePopup> BasePopup::Fetch(const std::string& popupName) {
    return PopupManager::Instance()->CreatePopup(popupName).Find<BasePopup>();
}

void BasePopup::Open() {
    GetObject().SetActive(true);
    Init();
}

void BasePopup::OnCreate() {
    if (bgScale) {
        canvasGroup = GetObject().FindOrAdd<WidgetGroup>();
    }
}

void BasePopup::PlaceMasks() {
    if (popupType == Game::PopupType::POPUP) {
        PopupManager::Instance()->ShowMask(GetTransform());
        PopupManager::Instance()->ShowMaskClose(GetTransform());
    }
}

void BasePopup::PopupScaleShow() {
    if (!bgScale) {
        return;
    }
    // Shown again before it was gone, it is not enabled anew, yet it has given its masks away.
    if (std::exchange(isHiding, false)) {
        PlaceMasks();
    }
    hasBeenAnimated = true;
    // A show restarts from customScale even if it interrupts a hide; with the defaults it grows
    // from 0.25 to 1 in 0.75 s.
    bgScale->SetLocalScale(customScale);
    tween.Kill();
    tween = Tween::Scale(*bgScale, Vector3::One, animDuration).WithEase(animShow).Unscaled();
    ShowAlpha();
}

void BasePopup::PopupScaleHide() {
    if (!bgScale) {
        FinishHiding();
        return;
    }
    PopupManager& manager = *PopupManager::Instance();
    // The popup below takes over at once, without waiting for this one to shrink.
    if (std::exchange(hasBeenAnimated, true)) {
        // After a show, completion is reported here and again in FinishHiding; the first hide of a
        // popup never shown reports it only at the end.
        tween.Kill();
        manager.HidePopupComplete(GetTransform(), popupType);
    }
    manager.OnHidePopup(popupType);
    isHiding = true;
    tween = Tween::Scale(*bgScale, Vector3::Zero, animDuration).WithEase(animHide).Unscaled();
    tween.OnComplete(this, [this] { FinishHiding(); });
    HideAlpha();
}

void BasePopup::FinishHiding() {
    isHiding = false;
    PopupManager::Instance()->HidePopupComplete(GetTransform(), popupType);
    GetObject().SetActive(false);
}

void BasePopup::SetAlphaValue(float alpha) {
    alphaValue = alpha;
    // Without bgScale at creation there is no group, and the value is only stored.
    if (canvasGroup) {
        canvasGroup->SetAlpha(alpha);
    }
}

/// A fade goes on from where the last one ended.
void BasePopup::FadeTo(float alpha, Ease ease) {
    // On a first show the stored alpha is 0 by default, so the group turns transparent here,
    // before the fade's first step.
    SetAlphaValue(alphaValue);
    fade.Kill();
    fade = Tween::Float(*this, alphaValue, alpha, animDuration, [this](float value) { SetAlphaValue(value); });
    fade.WithEase(ease).Unscaled();
}

Routine BasePopup::DelayCallback(float time, Callback callback) {
    return CallAfter(Seconds(time), std::move(callback));
}

Routine BasePopup::DelayCallbackRealTime(float time, Callback callback) {
    return CallAfter(RealSeconds(time), std::move(callback));
}

Routine BasePopup::DelayCallbackEndOfFrame(Callback callback) {
    return CallAfter(EndOfFrame(), std::move(callback));
}

}  // namespace Pellum::Framework
