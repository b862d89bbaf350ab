#include "game/app/Manager.h"

#include "engine/scene/Essentials.h"
#include "game/app/daily/PopupDailyReward.h"
#include "game/app/popups/PopupFreeGem.h"
#include "game/app/popups/PopupNoAds.h"
#include "game/core/saved/DataManager.h"
#include "game/core/utilities/GameplayUtils.h"
#include "game/services/ads/AdsMediationManager.h"
#include "game/services/ads/AdsUnitKeys.h"
#include "game/services/analytics/AnalyticsServiceManager.h"
#include "game/services/store/IAPController.h"

using namespace Engine;

namespace Game {

namespace {

constexpr int InterstitialsBeforeRemovalOffer = 3;

bool AreAdsRemoved() {
    return DataManager::Instance()->GameInfoPrefs().isRemoveAds;
}

}  // namespace

REGISTER_CLASS(Manager);

void Manager::Describe(TypeBuilder<Manager>& type) {
    type.Field("maxTimeShowInter_2", &Manager::maxTimeShowInter_2);
    type.State("isShowDailyRewardOneTime", &Manager::isShowDailyRewardOneTime);
    type.State("curTimeShowInter", &Manager::curTimeShowInter);
    type.State("outOfTimeShowInter", &Manager::outOfTimeShowInter);
    type.State("countShowInter", &Manager::countShowInter);
    type.State("stopCountTime", &Manager::stopCountTime);
    type.Method("ChangeTimeScale", &Manager::ChangeTimeScale);
    type.Method("ButtonDailyReward", &Manager::ButtonDailyReward);
}

void Manager::OnCreate() {
    SingletonDontDestroy::OnCreate();
    ResetTimeInter();
}

void Manager::OnFrame() {
    if (stopCountTime || AreAdsRemoved()) {
        return;
    }
    if (curTimeShowInter >= 0.0f) {
        curTimeShowInter -= Time::Delta();
    }
    if (curTimeShowInter <= 0.0f) {
        curTimeShowInter = maxTimeShowInter_2;
        outOfTimeShowInter = true;
        StartRoutine(TryTimedPlacement());
    }
}

Routine Manager::TryTimedPlacement() {
    // The rest of the frame may still stop play: a help offer, or the question that a tap on the menu has opened. The
    // offer waits for the frame's end to see it, and gives way to that panel rather than come over it; the countdown
    // stands still with play, so the offer tries again once play has run for the retry period.
    co_await EndOfFrame();
    if (!GameplayUtils::OnPause()) {
        OnShowInter();
    }
}

void Manager::OnPause(bool isPaused) {
    if (!isPaused && IsInstance()) {
        DataManager::Instance()->GameInfoPrefs().CountTimeOpenApp();
    }
}

void Manager::ChangeTimeScale(bool isPause) {
    Time::SetScale(isPause ? 0.0f : 1.0f);
}

void Manager::ResetTimeInter() {
    outOfTimeShowInter = false;
    curTimeShowInter = static_cast<float>(DataManager::Instance()->RemotePrefs().time_show_inter_interval);
}

void Manager::OnShowInter() {
    ShowInterstitialAdInterval(AdsUnitKeys::interstitialID(), "interval");
}

void Manager::ButtonDailyReward() {
    PopupDailyReward::Show();
}

void Manager::ShowRewardedAd(const std::string& adUnitId, Callback onComplete) {
    AdsMediationManager::Instance()->ShowRewardedAd(adUnitId, std::move(onComplete));
    ResetTimeInter();
}

void Manager::ShowInterstitialAdDefault(const std::string& adUnitId, const std::string&, const Callback&) {
    if (MayShowInterstitial(adUnitId) && AdsMediationManager::Instance()->IsShowPopupDefault(adUnitId)) {
        ShowInterstitialAd(adUnitId, false);
    }
}

void Manager::ShowInterstitialAdQuestStart(const std::string& adUnitId, const std::string&, const Callback&) {
    if (MayShowInterstitial(adUnitId) && AdsMediationManager::Instance()->IsShowPopupQuestStart(adUnitId)) {
        ShowInterstitialAd(adUnitId, false);
    }
}

void Manager::ShowInterstitialAdLevelPassed(const std::string& adUnitId, const std::string&, const Callback&) {
    if (MayShowInterstitial(adUnitId) && AdsMediationManager::Instance()->IsShowPopupQuestPassed(adUnitId)) {
        ShowInterstitialAd(adUnitId, false);
    }
}

void Manager::ShowInterstitialAdInterval(const std::string& adUnitId, const std::string&, const Callback&) {
    if (MayShowInterstitial(adUnitId) && AdsMediationManager::Instance()->IsShowPopupInterval(adUnitId)) {
        ShowInterstitialAd(adUnitId, true);
    }
}

void Manager::ShowInterstitialAdDie(const std::string& adUnitId, const std::string&, const Callback&) {
    if (MayShowInterstitial(adUnitId)) {
        ShowInterstitialAd(adUnitId, false);
    }
}

bool Manager::MayShowInterstitial(const std::string& adUnitId) const {
    if (AreAdsRemoved()) {
        AnalyticsServiceManager::Instance()->LogEvent_Inter_Fail_RemoveAds();
        return false;
    }
    return AdsMediationManager::Instance()->InterstitialAvailable(adUnitId);
}

bool Manager::CheckShowPopupRemoveAds() {
    const bool isDue = !AreAdsRemoved() && countShowInter == InterstitialsBeforeRemovalOffer;
    if (isDue) {
        curTimeShowInter = 0.0f;
    }
    return isDue;
}

void Manager::ShowInterstitialAd(const std::string& adUnitId, bool isShowFreeGem) {
    if (DataManager::Instance()->RemotePrefs().disable_interstitial) {
        return;
    }
    if (CheckShowPopupRemoveAds()) {
        OfferAdRemoval(adUnitId);
    } else if (isShowFreeGem) {
        OfferFreeGems(adUnitId);
    } else {
        PassOnInterstitial(adUnitId);
    }
}

void Manager::OfferAdRemoval(const std::string& adUnitId) {
    // Over a panel that holds play still, such as the metro's map or the weapons, play waits for that panel to close.
    const bool wasPlaying = !GameplayUtils::OnPause();
    const auto goOn = [this, wasPlaying] {
        stopCountTime = false;
        if (wasPlaying) {
            ChangeTimeScale(false);
        }
    };
    const auto onBought = [goOn] {
        IAPController::RemoveAds();
        goOn();
    };
    const auto onClosed = [this, adUnitId, goOn] {
        PassOnInterstitial(adUnitId);
        goOn();
    };
    stopCountTime = true;
    ChangeTimeScale(true);
    PopupNoAds::Show(onBought, onClosed);
}

void Manager::OfferFreeGems(const std::string& adUnitId) {
    // The countdown can run out in the frame in which a panel stops play, such as a help offer: that panel starts
    // play again when it is answered, and the offer over it must not start it first.
    const bool wasPlaying = !GameplayUtils::OnPause();
    ChangeTimeScale(true);
    PopupFreeGem::Show([this, adUnitId, wasPlaying](bool wasWatched) {
        if (wasWatched) {
            PopupFreeGem::Reward(wasPlaying);
            return;
        }
        if (wasPlaying) {
            ChangeTimeScale(false);
        }
        PassOnInterstitial(adUnitId);
    });
    PopupFreeGem::TellBreakFollows();
}

void Manager::PassOnInterstitial(const std::string& adUnitId) {
    AdsMediationManager::Instance()->ShowInterstitialAd(adUnitId);
    ResetTimeInter();
    ++countShowInter;
    AnalyticsServiceManager::Instance()->LogEvent_Inter_Show_Success();
}

}  // namespace Game
