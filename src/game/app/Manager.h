#pragma once

#include <functional>
#include <string>

#include "game/core/managers/Singleton.h"

namespace Game {

/// The application's manager: decides when an interstitial may be shown, and owns the pause switch of offers.
class Manager final : public SingletonDontDestroy<Manager> {
public:
    static void Describe(Engine::TypeBuilder<Manager>& type);

    using Callback = std::function<void()>;

    float maxTimeShowInter_2 = 10.0f;       ///< game seconds between tries once the interval is over
    bool isShowDailyRewardOneTime = false;  ///< the daily reward has shown in this run, by itself or from the menu

    /// The placements, for natural breaks in play. Each has its own pacing, except death. Pass
    /// `AdsUnitKeys::interstitialID()`; the label only tells the reader where the break is.
    void ShowInterstitialAdDefault(const std::string& adUnitId, const std::string& where, const Callback& = {});
    void ShowInterstitialAdQuestStart(const std::string& adUnitId, const std::string& where, const Callback& = {});
    void ShowInterstitialAdLevelPassed(const std::string& adUnitId, const std::string& where, const Callback& = {});
    void ShowInterstitialAdInterval(const std::string& adUnitId, const std::string& where, const Callback& = {});
    void ShowInterstitialAdDie(const std::string& adUnitId, const std::string& where, const Callback& = {});

    /// `onComplete` runs when the video closes, and not at all when none is ready.
    void ShowRewardedAd(const std::string& adUnitId, Callback onComplete);

    /// Stops time, or lets it run at its normal speed. Unlike `GameplayUtils::PauseGame` it mutes nothing.
    void ChangeTimeScale(bool isPause);

    void ResetTimeInter();

    /// Whether the offer to remove advertisements is due: once in a run, after three interstitials.
    bool CheckShowPopupRemoveAds();
    void OnShowInter();
    void ButtonDailyReward();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool isPaused) override;

private:
    bool MayShowInterstitial(const std::string& adUnitId) const;
    void ShowInterstitialAd(const std::string& adUnitId, bool isShowFreeGem);
    void OfferAdRemoval(const std::string& adUnitId);
    void OfferFreeGems(const std::string& adUnitId);
    void PassOnInterstitial(const std::string& adUnitId);
    Engine::Routine TryTimedPlacement();

    float curTimeShowInter = 0.0f;  ///< game seconds to the timed placement
    bool outOfTimeShowInter = false;
    int countShowInter = 0;
    bool stopCountTime = false;
};

}  // namespace Game
