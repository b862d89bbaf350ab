#pragma once

#include "engine/scene/Component.h"
#include "game/services/legacy/AdsResult.h"

namespace Engine {
class Widget;
}  // namespace Engine

namespace UITemplate {

/// The older layer's controller. No network stands behind it any more, and nothing ever becomes its `instance`.
class AdsController_Old final : public Engine::Component {
public:
    static inline Engine::Ref<AdsController_Old> instance;

    bool IsFullscreenReady() const { return true; }
    bool IsRewardReady() const { return true; }
    void ShowRewardAd(const Game::AdsCallback&) {}
    void ShowFullscreenAd(const Game::AdsCallback&) {}
    void DropFullscreenCountdown() {}
    void ToggleBanner(bool) {}
    void ReloadBanner() {}
    void PauseByAds(bool) {}
};

}  // namespace UITemplate

namespace Game {

enum class ScreenOrientation { Unknown, Portrait, LandscapeLeft };

/// The older switch for advertisements, kept in the profile store.
class AdsProfiler {
public:
    static void Describe(Engine::TypeBuilder<AdsProfiler>& type);

    static bool AdsEnabled();
    static void SetAdsEnabled(bool enabled);

private:
    static inline bool adsEnabled = true;
    static inline bool IsInit = false;
};

/// Keeps a strip at the bottom of the screen free for the banner, and is the older way to ask for advertisements.
/// Its rewarded videos are the mediation's; every other request goes to `AdsController_Old`, and so nowhere.
class AdsManager_Old final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AdsManager_Old>& type);

    static inline Engine::Ref<AdsManager_Old> Instance;
    static inline Engine::Ref<AdsManager_Old> CurrentInstance;
    static inline bool BannerEnabled = true;

    Engine::Ref<Engine::Widget> BannerPanel;  ///< the strip
    Engine::Ref<Engine::Widget> MainPanel;    ///< the rest of the screen
    bool ActiveOnAwake = false;

    static bool IsRewardReady();

    /// Answers `Finished` when the video closes, and `Failed` when none is ready or it cannot be shown.
    static void ShowRewardAd(AdsCallback callback);

    static bool IsFullscreenReady();
    static void ShowFullscreenAd(const AdsCallback& callback = {});
    static void ShowFullscreenAdLocal() { ShowFullscreenAd(); }
    static void DropFullscreenCountdown();
    static void ReloadBanner();
    static void PauseByAds(bool isPaused);
    static void UpdateBanner();

    void ToggleBanner(bool show);
    void UpdateBannerSize();
    void SetBannerSize(float size);
    void ChangeOrientation(ScreenOrientation orientation);
    void RemoveBanner() { SetBannerSize(0.0f); }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    ScreenOrientation currentOrientation = ScreenOrientation::Unknown;
    float dpxRatio = 1.0f;
    float bannerSize = 0.0f;
    Engine::Vector2 measuredScreen;
};

}  // namespace Game
