#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/phone/Advertising.h"
#include "game/core/managers/Singleton.h"
#include "game/services/analytics/LifetimeRevenue.h"

namespace Game {

/// Keeps an interstitial, a rewarded video and a banner loaded, shows them, paces the interstitials, and reports what
/// each impression paid.
class AdsMediationManager final : public SingletonDontDestroy<AdsMediationManager> {
public:
    static void Describe(Engine::TypeBuilder<AdsMediationManager>& type);

    using Callback = std::function<void()>;

    Engine::Color bannerColor = Engine::Color::Black;

    /// From a show until 5 s of game time after that advertisement has closed.
    bool adsIsShowing = false;

    /// The one pacing clock: the unscaled time from which every placement's interval is counted.
    float currentTime = 0.0f;

    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);

    /// `completion` runs when the advertisement closes, and never when none is ready. There is one slot for it, which
    /// every request overwrites.
    void ShowInterstitialAd(const std::string& adUnitId, Callback completion = {});
    void ShowRewardedAd(const std::string& adUnitId, Callback completion);

    bool InterstitialAvailable(const std::string& adUnitId) const;
    bool RewardedAvailable(const std::string& adUnitId) const;

    /// Whether an interstitial is ready and the placement's interval has passed. Passing restarts the clock.
    bool IsShowPopupQuestStart(const std::string& adUnitId);
    bool IsShowPopupInterval(const std::string& adUnitId);
    bool IsShowPopupQuestPassed(const std::string& adUnitId);
    bool IsShowPopupDefault(const std::string& adUnitId);
    void ResetTimeShowPopup();

    /// Holds every paced placement back for the remote `time_delay_first_ads` from now.
    void DelayFirstAds();

    /// The first load of each format waits for a header bid, or for its failure.
    void LoadInterstitial(const std::string& adUnitId);
    void LoadRewardedAd(const std::string& adUnitId);
    void InitializeBannerAds(const std::string& adUnitId);
    void LoadBannerAdsMediationOnly(const std::string& adUnitId);

    /// Revenue is reported from the service's own event, so this does nothing.
    void SendAdsRevenue(const Engine::Phone::AdInfo&) {}

protected:
    void OnStart() override;

private:
    void Subscribe();
    void Load(const Engine::Phone::AdInfo& ad);
    void LoadAfterBid(Engine::Phone::BidRequest request, const std::string& adUnitId, Callback load);
    void Show(Engine::Phone::AdFormat format, const std::string& adUnitId);
    bool PassesPacing(const std::string& adUnitId, int intervalSeconds);
    int& RetryAttemptOf(Engine::Phone::AdFormat format);

    void OnLoadFailed(const Engine::Phone::AdInfo& ad);
    void OnDisplayFailed(const Engine::Phone::AdInfo& ad);
    Engine::Routine AfterClosing(Engine::Phone::AdInfo ad);
    void OnAdRevenuePaidEvent(const Engine::Phone::AdInfo& ad, AdsTypeTracking kind);
    void OnOpenAdRevenuePaidEvent(const Engine::Phone::AdInfo& ad);
    static void OnAdRevenueSendToAttribution(const Engine::Phone::AdInfo& ad);
    static void OnAdRevenueLogAnalytics(const Engine::Phone::AdInfo& ad, AdsTypeTracking kind);

    int retryAttemptInterstitial = 0;
    int retryAttemptRewarded = 0;
    Callback onComplete;
    float currentTimeCheck = 0.0f;  ///< what the last pacing check measured
    bool IsFirstLoad_Interstitial = true;
    bool IsFirstLoad_Rewarded = true;
};

}  // namespace Game
