/*
 * Shows an app-open advertisement when the player returns to the application, if its own clock
 * allows it. A showing and a dismissal both restart that clock, and the dismissal also loads the
 * next advertisement. The service's events arrive through AdsMediationManager, which subscribes to
 * them.
 */
#include "game/services/ads/AppOpenAdManager.h"

#include "engine/phone/Device.h"
#include "engine/scene/Essentials.h"
#include "game/core/saved/DataManager.h"
#include "game/services/ads/AdsMediationManager.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(AppOpenAdManager);

void AppOpenAdManager::Describe(TypeBuilder<AppOpenAdManager>& type) {
    type.State("currentTime", &AppOpenAdManager::currentTime);
    type.State("currentTimeCheck", &AppOpenAdManager::currentTimeCheck);
}

const std::string& AppOpenAdManager::AppOpenAdUnitId() {
    return Phone::Setting("AppOpenUnit");
}

// The interval check must stay last: passing it restarts the clock, so it may run only once the
// other conditions hold.
void AppOpenAdManager::OnPause(bool isPaused) {
    if (!isPaused && !AdsMediationManager::Instance()->adsIsShowing &&
        DataManager::Instance()->GameInfoPrefs().AcceptShowAppOpenAds() && IsShowOpenAdsInterval(AppOpenAdUnitId())) {
        ShowAdIfAvailable();
    }
}

void AppOpenAdManager::ShowAdIfAvailable(const std::function<void()>& onShown) {
    if (!Phone::Ads().IsReady(Phone::AdFormat::AppOpen, AppOpenAdUnitId())) {
        Phone::Ads().Load(Phone::AdFormat::AppOpen, AppOpenAdUnitId());
        return;
    }
    Phone::Ads().Show(Phone::AdFormat::AppOpen, AppOpenAdUnitId());
    RestartClock();
    if (onShown) {
        onShown();
    }
}

bool AppOpenAdManager::IsShowOpenAdsInterval(const std::string& adUnitId) {
    if (!Phone::Ads().IsReady(Phone::AdFormat::AppOpen, adUnitId)) {
        return false;
    }
    // With the clock at 200 and an interval of 30, a check at 229 fails and one at 230 passes.
    currentTimeCheck = Time::UnscaledNow() - currentTime;
    const int interval = DataManager::Instance()->RemotePrefs().time_show_open_ads_interval;
    const bool passes = currentTimeCheck >= static_cast<float>(interval);
    if (passes) {
        RestartClock();
    }
    return passes;
}

void AppOpenAdManager::OnAppOpenDismissedEvent() {
    // The replacement is requested before listeners hear of the closing.
    Phone::Ads().Load(Phone::AdFormat::AppOpen, AppOpenAdUnitId());
    RestartClock();
    OnAppOpenAdsClosed.Emit();
}

void AppOpenAdManager::RestartClock() {
    currentTime = Time::UnscaledNow();
}

}  // namespace Game
