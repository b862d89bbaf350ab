#pragma once

#include "game/core/popups/BasePopup.h"
#include "game/services/legacy/AdsManager_Old.h"
#include "game/services/store/IAPController.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

// The older layer's own offers, for when no advertisement is to be had.
namespace Game {

/// Keeps the first object that carries it across scenes, and destroys later ones.
class AdsPrefabController final : public Engine::Component {
protected:
    void OnCreate() override;

private:
    static inline bool created = false;
};

/// A picture in the banner strip that sells ad removal.
class OfflineAdsBanner final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OfflineAdsBanner>& type);

    Engine::Ref<Engine::Sprite> Land;
    Engine::Ref<Engine::Sprite> Port;

    void SetOrientation(ScreenOrientation orientation);
    void Click() { IAPController::Buy(IAPController::Item::NoAds); }
};

/// A full-screen offer that can be closed after five seconds.
class OfflineAdsFullscreen : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OfflineAdsFullscreen>& type);

    Engine::Ref<Engine::SceneObject> CloseButton;

    /// The callback hears `Skipped` when the offer is closed.
    void ShowAd(AdsCallback onClosed);
    void CloseButtonClick();
    virtual void Click() {}

protected:
    void OnFrame() override;

private:
    static inline AdsCallback callback;

    float timeToEnableCoseButton = 0.0f;  ///< unscaled
};

class InAppFullscreen final : public OfflineAdsFullscreen {
public:
    static void Describe(Engine::TypeBuilder<InAppFullscreen>& type);

    IAPController::Item IAPItem = IAPController::Item::NoAds;
    Engine::Ref<Engine::Label> PriceOutput;

    void Click() override { IAPController::Buy(IAPItem); }

protected:
    void OnStart() override;
};

class ExternalLinkFullscreen final : public OfflineAdsFullscreen {
public:
    static void Describe(Engine::TypeBuilder<ExternalLinkFullscreen>& type);

    std::string ExternalLink;

    void Click() override;
};

/// A button that plays a rewarded video, and pays nothing for it.
class RewardedAds final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RewardedAds>& type);

    void Click() { AdsManager_Old::ShowRewardAd(&Callback); }
    static bool Callback(AdsResult result) { return result == AdsResult::Finished; }
};

/// Asks whether the player wants a video.
class PopupAdsReward final : public BasePopup {
public:
    static void Describe(Engine::TypeBuilder<PopupAdsReward>& type);

    enum class AdsType { popup, video, Open_Ads };

    static inline Engine::Ref<PopupAdsReward> Instance;

    Engine::Ref<Engine::Label> txtVideoType;

    static void Show(AdsType kind, std::function<void(bool)> videoEnded);
    static void Dismiss() { SendAway(Instance); }

    void ButtonVideo();
    void ButtonClose() { Dismiss(); }

private:
    std::function<void(bool)> videoEnded;
};

}  // namespace Game
