/*
 * Runs the advertisement panels that the game draws itself. For a full-screen one, ShowAd pauses
 * the game through AdsManager_Old, shows the panel and holds back its close button; OnFrame brings
 * the button up after the wait, and CloseButtonClick ends the pause and answers the caller. The
 * purchase and link panels inherit this cycle and add a price or a click. The reward popup stands
 * apart, with a callback of its own.
 */
#include "game/services/legacy/OfflineAds.h"

#include "engine/phone/Device.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(AdsPrefabController);

void AdsPrefabController::OnCreate() {
    // The first one sets the flag and is kept alive; one that finds it set destroys its own
    // object.
    if (std::exchange(created, true)) {
        Destroy(GetObject());
    } else {
        GetObject().KeepAlive();
    }
}

REGISTER_CLASS(OfflineAdsBanner);

void OfflineAdsBanner::Describe(TypeBuilder<OfflineAdsBanner>& type) {
    type.Field("Land", &OfflineAdsBanner::Land);
    type.Field("Port", &OfflineAdsBanner::Port);
    type.Method("Click", &OfflineAdsBanner::Click);
}

void OfflineAdsBanner::SetOrientation(ScreenOrientation orientation) {
    // Before an orientation is known the current picture stays. After that, anything but Portrait
    // shows the landscape one.
    if (orientation != ScreenOrientation::Unknown) {
        Find<Picture>()->Sprite = orientation == ScreenOrientation::Portrait ? Port : Land;
    }
}

REGISTER_CLASS(OfflineAdsFullscreen);

void OfflineAdsFullscreen::Describe(TypeBuilder<OfflineAdsFullscreen>& type) {
    type.Field("CloseButton", &OfflineAdsFullscreen::CloseButton);
    type.Method("CloseButtonClick", &OfflineAdsFullscreen::CloseButtonClick);
    type.Method("Click", &OfflineAdsFullscreen::Click);
}

void OfflineAdsFullscreen::ShowAd(AdsCallback onClosed) {
    constexpr float SecondsWithoutClose = 5.0f;
    callback = std::move(onClosed);
    AdsManager_Old::PauseByAds(true);
    GetObject().SetActive(true);
    // A panel under an inactive parent would stay hidden, so the parent is switched on as well.
    GetTransform().Parent()->GetObject().SetActive(true);
    CloseButton->SetActive(false);
    // Counted on the unscaled clock, so the wait goes on even while game time stands still. A
    // panel shown at 100 gets its button just after 105.
    timeToEnableCoseButton = Time::UnscaledNow() + SecondsWithoutClose;
}

void OfflineAdsFullscreen::OnFrame() {
    if (Time::UnscaledNow() > timeToEnableCoseButton) {
        CloseButton->SetActive(true);
    }
}

void OfflineAdsFullscreen::CloseButtonClick() {
    AdsManager_Old::PauseByAds(false);
    CloseButton->SetActive(false);
    // Closes every panel of this type under the same parent, not just the one whose button was
    // pressed.
    for (const Ref<OfflineAdsFullscreen>& panel : GetTransform().Parent()->FindAllInChildren<OfflineAdsFullscreen>()) {
        panel->GetObject().SetActive(false);
    }
    // Emptied before the call, so that the callback can show another panel without losing the new
    // callback. The answer is Skipped however long the panel was open, so code that rewards only
    // Finished gives nothing for it.
    if (const AdsCallback onClosed = std::exchange(callback, {})) {
        onClosed(AdsResult::Skipped);
    }
}

REGISTER_CLASS(InAppFullscreen);

void InAppFullscreen::Describe(TypeBuilder<InAppFullscreen>& type) {
    type.Inherits<OfflineAdsFullscreen>();
    type.Field("IAPItem", &InAppFullscreen::IAPItem);
    type.Field("PriceOutput", &InAppFullscreen::PriceOutput);
}

void InAppFullscreen::OnStart() {
    // The price is written once, at the start, so a later change in the shop's list does not reach
    // this label.
    PriceOutput->SetText(IAPController::Items().At(IAPItem).FormattedPrice);
}

REGISTER_CLASS(ExternalLinkFullscreen);

void ExternalLinkFullscreen::Describe(TypeBuilder<ExternalLinkFullscreen>& type) {
    type.Inherits<OfflineAdsFullscreen>();
    type.Field("ExternalLink", &ExternalLinkFullscreen::ExternalLink);
}

void ExternalLinkFullscreen::Click() {
    Phone::Device().OpenUrl(ExternalLink);
}

REGISTER_CLASS(RewardedAds);

void RewardedAds::Describe(TypeBuilder<RewardedAds>& type) {
    type.Method("Click", &RewardedAds::Click);
}

REGISTER_CLASS(PopupAdsReward);

void PopupAdsReward::Describe(TypeBuilder<PopupAdsReward>& type) {
    type.Inherits<BasePopup>();
    type.Field("txtVideoType", &PopupAdsReward::txtVideoType);
    type.Method("ButtonVideo", &PopupAdsReward::ButtonVideo);
    type.Method("ButtonClose", &PopupAdsReward::ButtonClose);
}

void PopupAdsReward::Show(AdsType kind, std::function<void(bool)> videoEnded) {
    PopupAdsReward& popup = Summon(Instance, "PopupAdsReward");
    // Replaces a callback left from an earlier showing without calling it.
    popup.videoEnded = std::move(videoEnded);
    popup.txtVideoType->SetText(EnumName(kind));
    popup.Open();
}

void PopupAdsReward::ButtonVideo() {
    // Taken out before it is called, so a second press cannot report the same video twice.
    if (const auto ended = std::exchange(videoEnded, {})) {
        ended(true);
    }
    Dismiss();
}

}  // namespace Game
