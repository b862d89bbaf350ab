#pragma once

#include <functional>
#include <string>

#include "game/core/managers/Singleton.h"

namespace Game {

/// The advertisement at the application's start and at its return from the background, on a pacing clock of its own.
class AppOpenAdManager final : public SingletonDontDestroy<AppOpenAdManager> {
public:
    static void Describe(Engine::TypeBuilder<AppOpenAdManager>& type);

    static const std::string& AppOpenAdUnitId();

    Engine::Signal<> OnAppOpenAdsClosed;
    Engine::Signal<> OnAppOpenAdsLoaded;

    /// `onShown` runs right after the request to show. When none is ready, one is loaded and `onShown` does not run.
    void ShowAdIfAvailable(const std::function<void()>& onShown = {});

    /// Whether one is ready and the interval has passed. Passing restarts the clock.
    bool IsShowOpenAdsInterval(const std::string& adUnitId);

    void OnAppOpenDismissedEvent();
    void OnAdLoadedEvent() const { OnAppOpenAdsLoaded.Emit(); }

protected:
    void OnStart() override { RestartClock(); }
    void OnPause(bool isPaused) override;

private:
    void RestartClock();

    float currentTime = 0.0f;       ///< unscaled
    float currentTimeCheck = 0.0f;  ///< what the last check measured
};

}  // namespace Game
