/*
 * Loads the banner, interstitial and rewarded advertisements, shows them on request, and passes on
 * what they earn. OnStart subscribes to the service's events and starts the loads; from then on
 * the events drive the work: a failed load is retried after a growing wait, and a closed
 * advertisement is replaced by a fresh one before the caller's completion runs. The interstitial
 * placements share a single clock, currentTime, which a passed check, a closing and the start
 * delay all move. adsIsShowing tells AppOpenAdManager to hold its own advertisement back.
 */
#include "game/services/ads/AdsMediationManager.h"

#include "engine/phone/Device.h"
#include "engine/phone/Reporting.h"
#include "engine/scene/Essentials.h"
#include "game/core/CoreLinks.h"
#include "game/core/popups/PopupNotification.h"
#include "game/core/saved/DataManager.h"
#include "game/services/ads/AdsUnitKeys.h"
#include "game/services/ads/AppOpenAdManager.h"
#include "game/services/analytics/AttributionReceiver.h"

using namespace Engine;

namespace Game {

using Phone::AdFormat;
using Phone::AdInfo;

namespace {

// Caps the wait between load attempts at 2^6 = 64 seconds.
constexpr int LongestRetryExponent = 6;
// adsIsShowing stays set for this long after the closing, so that coming back to the application
// right then does not bring up an app-open advertisement as well.
constexpr float QuietSecondsAfterAd = 5.0f;

// Fetched at each use and not kept, so a check works with the values that the data manager holds
// at that moment.
const RemotePrefs& Pacing() {
    return DataManager::Instance()->RemotePrefs();
}

// The constant exists for its initialiser, which registers the hook during static initialisation.
// If the values load before the manager exists, nothing is set here, and OnStart reads the delay
// through DelayFirstAds. Here the delay counts from the zero of the unscaled clock: with a delay
// of 30 and an interval of 60, a placement passes from second 90.
[[maybe_unused]] const bool isPacingLinked = CoreLinks::Register([](CoreLinks& links) {
    links.RemotePrefsLoaded.Connect([](const RemotePrefs& prefs) {
        if (AdsMediationManager::HasInstance()) {
            AdsMediationManager::Instance()->currentTime = static_cast<float>(prefs.time_delay_first_ads);
        }
    });
});

}  // namespace

REGISTER_CLASS(AdsMediationManager);

void AdsMediationManager::Describe(TypeBuilder<AdsMediationManager>& type) {
    type.Field("bannerColor", &AdsMediationManager::bannerColor);
    type.State("adsIsShowing", &AdsMediationManager::adsIsShowing);
    type.State("currentTime", &AdsMediationManager::currentTime);
    type.State("currentTimeCheck", &AdsMediationManager::currentTimeCheck);
    type.State("retryAttemptInterstitial", &AdsMediationManager::retryAttemptInterstitial);
    type.State("retryAttemptRewarded", &AdsMediationManager::retryAttemptRewarded);
    // Asks the service at every read, so there is no stored flag to keep in step with the loads.
    type.Property("hasInterstitial",
                  [](AdsMediationManager& self) { return self.InterstitialAvailable(AdsUnitKeys::interstitialID()); });
    type.Property("hasRewarded",
                  [](AdsMediationManager& self) { return self.RewardedAvailable(AdsUnitKeys::rewardedID()); });
}

void AdsMediationManager::OnStart() {
    Phone::Bidding& bidding = Phone::HeaderBidding();
    bidding.Initialise(Phone::Setting("BiddingApp"));
    bidding.SetNetwork(Phone::Ads().PlatformName());
    bidding.SetLogging(true);
    bidding.SetTesting(true);
    Phone::Attribution().StartAdRevenue();

    adsIsShowing = false;
    // Comes before the loads, so that the outcome of the first ones already finds its handlers.
    Subscribe();
    InitializeBannerAds(AdsUnitKeys::bannerID());
    LoadInterstitial(AdsUnitKeys::interstitialID());
    LoadRewardedAd(AdsUnitKeys::rewardedID());
    // The app-open advertisement takes no part in the header bidding and is loaded directly.
    Phone::Ads().Load(AdFormat::AppOpen, AppOpenAdManager::AppOpenAdUnitId());
    DelayFirstAds();
}

// Interstitial and rewarded share the same handlers, which tell them apart by the format in the
// event or by the captured one. App-open events are handed to AppOpenAdManager, apart from the
// revenue. The banner's revenue is connected later, once the banner has been created.
void AdsMediationManager::Subscribe() {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        const auto kind = format == AdFormat::Rewarded ? AdsTypeTracking::rewarded : AdsTypeTracking::interstitial;
        Phone::AdEvents& events = Phone::Ads().Events(format);
        // A success ends the row of failures, so the next failure starts again from the shortest
        // wait.
        events.Loaded.Connect(this, [this, format] { RetryAttemptOf(format) = 0; });
        events.LoadFailed.Connect(this, &AdsMediationManager::OnLoadFailed);
        events.DisplayFailed.Connect(this, &AdsMediationManager::OnDisplayFailed);
        events.Hidden.Connect(this, [this](const AdInfo& ad) { StartRoutine(AfterClosing(ad)); });
        events.RevenuePaid.Connect(this, [this, kind](const AdInfo& ad) { OnAdRevenuePaidEvent(ad, kind); });
    }
    Phone::AdEvents& appOpen = Phone::Ads().Events(AdFormat::AppOpen);
    appOpen.Hidden.Connect(this, [] { AppOpenAdManager::Instance()->OnAppOpenDismissedEvent(); });
    appOpen.Loaded.Connect(this, [] { AppOpenAdManager::Instance()->OnAdLoadedEvent(); });
    appOpen.RevenuePaid.Connect(this, &AdsMediationManager::OnOpenAdRevenuePaidEvent);
}

void AdsMediationManager::InitializeBannerAds(const std::string& adUnitId) {
    // The bid has to name the size of the banner: 728 by 90 on a tablet, 320 by 50 elsewhere.
    const bool isTablet = Phone::Device().IsTablet();
    LoadAfterBid({AdFormat::Banner, Phone::Setting("BiddingBannerSlot"), isTablet ? 728 : 320, isTablet ? 90 : 50},
                 adUnitId, [this, adUnitId] { LoadBannerAdsMediationOnly(adUnitId); });
}

void AdsMediationManager::LoadBannerAdsMediationOnly(const std::string& adUnitId) {
    Phone::Ads().CreateBanner(adUnitId);
    Phone::Ads().SetExtraParameter(adUnitId, "adaptive_banner", "false");
    Phone::Ads().SetBannerBackground(adUnitId, bannerColor);
    Phone::Ads().Events(AdFormat::Banner).RevenuePaid.Connect(this, [this](const AdInfo& ad) {
        OnAdRevenuePaidEvent(ad, AdsTypeTracking::banner);
    });
}

void AdsMediationManager::LoadInterstitial(const std::string& adUnitId) {
    // The exchange clears the flag before the bid is requested, so when the bid's answer calls
    // this method again, it takes the other branch and really loads. Later reloads skip the bid.
    if (std::exchange(IsFirstLoad_Interstitial, false)) {
        LoadAfterBid({AdFormat::Interstitial, Phone::Setting("BiddingInterstitialSlot")}, adUnitId,
                     [this, adUnitId] { LoadInterstitial(adUnitId); });
    } else {
        Phone::Ads().Load(AdFormat::Interstitial, adUnitId);
    }
}

void AdsMediationManager::LoadRewardedAd(const std::string& adUnitId) {
    if (std::exchange(IsFirstLoad_Rewarded, false)) {
        LoadAfterBid({AdFormat::Rewarded, Phone::Setting("BiddingRewardedSlot"), 320, 480}, adUnitId,
                     [this, adUnitId] { LoadRewardedAd(adUnitId); });
    } else {
        Phone::Ads().Load(AdFormat::Rewarded, adUnitId);
    }
}

// The answer, be it a bid or an error, is attached to the unit before the load starts, so that the
// load can take it into account. A failed bid therefore does not stop the advertisement from
// loading. The lambda holds copies, since the answer may come after this call has returned.
void AdsMediationManager::LoadAfterBid(Phone::BidRequest request, const std::string& adUnitId, Callback load) {
    Phone::HeaderBidding().Request(request, *this, [adUnitId, load](const Phone::BidAnswer& answer) {
        Phone::Ads().SetExtraParameter(adUnitId, answer.IsBid ? "bid_response" : "bid_error", answer.Text);
        load();
    });
}

void AdsMediationManager::Load(const AdInfo& ad) {
    if (ad.Format == AdFormat::Rewarded) {
        LoadRewardedAd(ad.UnitId);
    } else {
        LoadInterstitial(ad.UnitId);
    }
}

// Returns a reference, so that callers can reset or raise the counter in place. Whatever is not
// rewarded uses the interstitial counter.
int& AdsMediationManager::RetryAttemptOf(AdFormat format) {
    return format == AdFormat::Rewarded ? retryAttemptRewarded : retryAttemptInterstitial;
}

void AdsMediationManager::OnLoadFailed(const AdInfo& ad) {
    // The counter is raised before use: the failures in a row wait 2, 4, 8, 16, 32 and 64 seconds,
    // and every further one 64. The counter itself keeps growing, but the minimum bounds the
    // shift.
    const int seconds = 1 << std::min(LongestRetryExponent, ++RetryAttemptOf(ad.Format));
    CallLater(static_cast<float>(seconds), [this, ad] { Load(ad); });
}

void AdsMediationManager::OnDisplayFailed(const AdInfo& ad) {
    // No hidden event follows, so nothing else would let app-open advertisements through again.
    adsIsShowing = false;
    Load(ad);
}

void AdsMediationManager::ShowBanner(const std::string& adUnitId) {
    Phone::Ads().SetBannerShown(adUnitId, true);
}

void AdsMediationManager::HideBanner(const std::string& adUnitId) {
    Phone::Ads().SetBannerShown(adUnitId, false);
}

void AdsMediationManager::ShowInterstitialAd(const std::string& adUnitId, Callback completion) {
    Log::Error("Inter: {}", Pacing().disable_interstitial ? "True" : "False");
    onComplete = std::move(completion);
    if (InterstitialAvailable(adUnitId)) {
        Show(AdFormat::Interstitial, adUnitId);
    }
}

void AdsMediationManager::ShowRewardedAd(const std::string& adUnitId, Callback completion) {
    onComplete = std::move(completion);
    if (RewardedAvailable(adUnitId)) {
        Show(AdFormat::Rewarded, adUnitId);
    } else {
        PopupNotification::Show("Video not available!");
    }
}

void AdsMediationManager::Show(AdFormat format, const std::string& adUnitId) {
    Phone::Ads().Show(format, adUnitId);
    adsIsShowing = true;
}

// Takes the advertisement by value, because the routine outlives the event that started it and
// still needs the unit after its first wait.
Routine AdsMediationManager::AfterClosing(AdInfo ad) {
    co_await EndOfFrame();
    Load(ad);
    // The callback may ask for the next advertisement, which fills the slot again.
    if (const Callback completion = std::exchange(onComplete, {})) {
        completion();
    }
    // The interstitial interval starts over at every closing, so a rewarded video pushes the next
    // paced interstitial back too.
    ResetTimeShowPopup();
    co_await Seconds(QuietSecondsAfterAd);
    adsIsShowing = false;
}

bool AdsMediationManager::InterstitialAvailable(const std::string& adUnitId) const {
    return Phone::Ads().IsReady(AdFormat::Interstitial, adUnitId);
}

bool AdsMediationManager::RewardedAvailable(const std::string& adUnitId) const {
    return Phone::Ads().IsReady(AdFormat::Rewarded, adUnitId);
}

bool AdsMediationManager::IsShowPopupQuestStart(const std::string& adUnitId) {
    return PassesPacing(adUnitId, Pacing().time_show_inter_quest_start);
}

bool AdsMediationManager::IsShowPopupInterval(const std::string& adUnitId) {
    return PassesPacing(adUnitId, Pacing().time_show_inter_interval);
}

bool AdsMediationManager::IsShowPopupQuestPassed(const std::string& adUnitId) {
    return PassesPacing(adUnitId, Pacing().time_show_inter_quest_passed);
}

bool AdsMediationManager::IsShowPopupDefault(const std::string& adUnitId) {
    return PassesPacing(adUnitId, Pacing().time_show_inter_default);
}

// Readiness is tested first, so a missing advertisement leaves the clock alone. With the clock at
// 100 and an interval of 60, a check at 150 measures 50 and fails without moving it; one at 160
// passes and sets it to 160. As passing uses up the interval for all placements, ask only when
// about to show.
bool AdsMediationManager::PassesPacing(const std::string& adUnitId, int intervalSeconds) {
    if (!InterstitialAvailable(adUnitId)) {
        Log::Error("have not insterstitial");
        return false;
    }
    currentTimeCheck = Time::UnscaledNow() - currentTime;
    const bool passes = currentTimeCheck >= static_cast<float>(intervalSeconds);
    if (passes) {
        ResetTimeShowPopup();
    }
    return passes;
}

void AdsMediationManager::ResetTimeShowPopup() {
    currentTime = Time::UnscaledNow();
}

// Puts the clock in the future, so the measured time is negative at first. The placement's own
// interval comes on top: called at second 10 with a delay of 30, a 60-second placement passes from
// second 100.
void AdsMediationManager::DelayFirstAds() {
    currentTime = Time::UnscaledNow() + static_cast<float>(Pacing().time_delay_first_ads);
}

void AdsMediationManager::OnAdRevenuePaidEvent(const AdInfo& ad, AdsTypeTracking kind) {
    Phone::Parameters parameters{{"ad_platform", Phone::Ads().PlatformName()}};
    for (const auto& [name, value] : AttributionReceiver::TrafficValues()) {
        parameters[name] = value;
    }
    // Set after the traffic values are merged in, so that none of those can replace the amount or
    // the currency.
    parameters["value"] = ad.Revenue;
    parameters["currency"] = "USD";
    Phone::Analytics().LogEvent("ads_impression", parameters);
    Phone::Analytics().LogEvent("ad_impression", parameters);
    OnAdRevenueSendToAttribution(ad);
    OnAdRevenueLogAnalytics(ad, kind);
}

// App-open revenue goes to the lifetime totals alone, without the impression events and the
// attribution report that the other formats get.
void AdsMediationManager::OnOpenAdRevenuePaidEvent(const AdInfo& ad) {
    OnAdRevenueLogAnalytics(ad, AdsTypeTracking::open_ads);
}

void AdsMediationManager::OnAdRevenueSendToAttribution(const AdInfo& ad) {
    Phone::Attribution().LogAdRevenue(
        Phone::Ads().PlatformName(), ad.Revenue, "USD",
        {{"ad_source", ad.Network}, {"ad_format", EnumName(ad.Format)}, {"ad_unit_name", ad.UnitId}});
    Log::Error("Ad revenue test: {}", ad.Revenue);
}

void AdsMediationManager::OnAdRevenueLogAnalytics(const AdInfo& ad, AdsTypeTracking kind) {
    LifetimeRevenue::SetAndLog_LTVRevenue_AD(ad.Revenue, kind);
    LifetimeRevenue::SetAndLog_LTVRevenue_All(ad.Revenue);
}

}  // namespace Game
