/*
 * Reserves room for the banner and passes on requests for advertisements. ToggleBanner, a changed
 * screen and a changed orientation all lead to SetBannerSize, the one place that resizes the
 * panels. Rewarded videos go to the mediation, with a listener added so that a failure is answered
 * too. The remaining requests are forwarded to the older controller if there is one. AdsProfiler
 * caches the stored switch that decides whether the banner may show.
 */
#include "game/services/legacy/AdsManager_Old.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/saved/DataManager.h"
#include "game/core/utilities/ScreenUtils.h"
#include "game/services/ads/AdsMediationManager.h"
#include "game/services/ads/AdsUnitKeys.h"
#include "game/services/legacy/OfflineAds.h"

using namespace Engine;

namespace Game {

using UITemplate::AdsController_Old;

REGISTER_CLASS(AdsController_Old);

REGISTER_CLASS(AdsProfiler);

void AdsProfiler::Describe(TypeBuilder<AdsProfiler>& type) {
    type.Property("AdsEnabled", &AdsProfiler::AdsEnabled, &AdsProfiler::SetAdsEnabled);
}

bool AdsProfiler::AdsEnabled() {
    // The store is read on the first call only; later calls return the cached value.
    if (!std::exchange(IsInit, true)) {
        adsEnabled = BaseProfile::ResolveValue("AdsEnabled", true);
    }
    return adsEnabled;
}

void AdsProfiler::SetAdsEnabled(bool enabled) {
    // Marks the cache as filled, so that a first AdsEnabled after this does not read the store
    // again.
    IsInit = true;
    adsEnabled = enabled;
    BaseProfile::StoreValue(enabled, "AdsEnabled");
}

REGISTER_CLASS(AdsManager_Old);

namespace {

/// The strip's size is counted on the reference screen grown by the screen's scale ratio, while a canvas grows by its
/// own rule. Both panels must be given the same height in pixels as the banner that the strip is kept for.
float InCanvasUnits(const Widget& panel, float size) {
    const Ref<Canvas> canvas = Canvas::RootOf(panel.GetObject());
    // Converts through pixels: a size of 50 at a scale ratio of 2 is 100 pixels, which is 62.5
    // units on a canvas of scale 1.6. Without a canvas the size stays as it is.
    return canvas ? size * ScreenUtils::ScaleRatio() / canvas->Scale() : size;
}

}  // namespace

void AdsManager_Old::Describe(TypeBuilder<AdsManager_Old>& type) {
    type.Field("BannerPanel", &AdsManager_Old::BannerPanel);
    type.Field("MainPanel", &AdsManager_Old::MainPanel);
    type.Field("ActiveOnAwake", &AdsManager_Old::ActiveOnAwake);
    type.State("BannerEnabled", &AdsManager_Old::BannerEnabled);
    type.State("bannerSize", &AdsManager_Old::bannerSize);
}

void AdsManager_Old::OnCreate() {
    Instance = CurrentInstance = this;
    // Must be set before ToggleBanner, whose size calculation divides by it.
    dpxRatio = ScreenUtils::DpxRatio();
    ToggleBanner(ActiveOnAwake);
}

void AdsManager_Old::OnPhysicsStep() {
    if (!BannerEnabled) {
        return;
    }
    // The strip depends on the screen's height, so a new size is measured even when the
    // orientation stays the same.
    if (measuredScreen != Screen::Size()) {
        measuredScreen = Screen::Size();
        UpdateBannerSize();
    }
    // The orientation starts as Unknown, so the first step with a banner sets it. A square screen
    // matches neither branch and keeps what it had.
    if (currentOrientation != ScreenOrientation::LandscapeLeft && Screen::Width() > Screen::Height()) {
        ChangeOrientation(ScreenOrientation::LandscapeLeft);
    } else if (currentOrientation != ScreenOrientation::Portrait && Screen::Height() > Screen::Width()) {
        ChangeOrientation(ScreenOrientation::Portrait);
    }
}

void AdsManager_Old::ToggleBanner(bool show) {
    BannerEnabled = show && AdsProfiler::AdsEnabled();
    if (BannerEnabled) {
        UpdateBannerSize();
    } else {
        SetBannerSize(0.0f);
    }
    UpdateBanner();
}

void AdsManager_Old::UpdateBannerSize() {
    const float screenHeight = static_cast<float>(Screen::Height()) / dpxRatio;
    // The limits themselves belong to the smaller step. 1600 pixels at a ratio of 2 are 800, which
    // gives 90; 720 gives 50, and 400 gives 33.
    const float baseHeight = screenHeight > 720.0f ? 90.0f : (screenHeight > 400.0f ? 50.0f : 33.0f);
    // Dividing by the scale ratio is undone in InCanvasUnits, so the strip ends up as the base
    // height times the density ratio in pixels: 90 at a ratio of 2 is 180.
    SetBannerSize(baseHeight * ScreenUtils::DpxRatio() / ScreenUtils::ScaleRatio());
}

void AdsManager_Old::SetBannerSize(float size) {
    // With isRemoveAds set, every request becomes zero here, so no caller has to check it.
    bannerSize = DataManager::Instance()->GameInfoPrefs().isRemoveAds ? 0.0f : size;
    // The main panel gives up as much height as the strip below receives; change the two lines
    // together.
    MainPanel->SetExtraSize({MainPanel->ExtraSize().x, -InCanvasUnits(*MainPanel, bannerSize)});
    BannerPanel->SetSize({BannerPanel->Size().x, InCanvasUnits(*BannerPanel, bannerSize)});
    if (const Ref<OfflineAdsBanner> offline = BannerPanel->FindInChildren<OfflineAdsBanner>()) {
        offline->SetOrientation(currentOrientation);
    }
}

void AdsManager_Old::ChangeOrientation(ScreenOrientation orientation) {
    ReloadBanner();
    // Stored before the resize, because SetBannerSize hands it to the offline banner to choose its
    // picture.
    currentOrientation = orientation;
    UpdateBannerSize();
}

bool AdsManager_Old::IsRewardReady() {
    return AdsMediationManager::Instance()->RewardedAvailable(AdsUnitKeys::rewardedID());
}

void AdsManager_Old::ShowRewardAd(AdsCallback callback) {
    if (!IsRewardReady()) {
        callback(AdsResult::Failed);
        return;
    }
    // The mediation only ever calls back on success. This listener for the failure ends with whichever comes first.
    const auto pending = std::make_shared<std::unique_ptr<Engine::Object>>(std::make_unique<Engine::Object>());
    const auto answer = [pending, callback](AdsResult result) {
        // Whoever takes the object out first may answer; a later call finds null and does nothing.
        // The object dies at the end of this condition, so the listener is gone before the
        // callback runs.
        if (std::exchange(*pending, nullptr)) {
            callback(result);
        }
    };
    // Connected before the video is requested, so that a failure during the request itself is
    // heard.
    Phone::Ads().Events(Phone::AdFormat::Rewarded).DisplayFailed.Connect(pending->get(), [answer] {
        answer(AdsResult::Failed);
    });
    AdsMediationManager::Instance()->ShowRewardedAd(AdsUnitKeys::rewardedID(),
                                                    [answer] { answer(AdsResult::Finished); });
}

bool AdsManager_Old::IsFullscreenReady() {
    return AdsController_Old::instance && AdsController_Old::instance->IsFullscreenReady();
}

// Without a controller nothing is shown and the callback is not called. A caller that waits for an
// answer should ask IsFullscreenReady first, which is false in that case.
void AdsManager_Old::ShowFullscreenAd(const AdsCallback& callback) {
    if (AdsController_Old::instance) {
        AdsController_Old::instance->ShowFullscreenAd(callback);
    }
}

void AdsManager_Old::DropFullscreenCountdown() {
    if (AdsController_Old::instance) {
        AdsController_Old::instance->DropFullscreenCountdown();
    }
}

void AdsManager_Old::ReloadBanner() {
    if (AdsController_Old::instance) {
        AdsController_Old::instance->ReloadBanner();
    }
}

void AdsManager_Old::PauseByAds(bool isPaused) {
    if (AdsController_Old::instance) {
        AdsController_Old::instance->PauseByAds(isPaused);
    }
}

void AdsManager_Old::UpdateBanner() {
    if (AdsController_Old::instance) {
        // BannerEnabled dates from the last ToggleBanner, so the switch is asked again in case it
        // has changed since.
        AdsController_Old::instance->ToggleBanner(BannerEnabled && AdsProfiler::AdsEnabled());
    }
}

}  // namespace Game
