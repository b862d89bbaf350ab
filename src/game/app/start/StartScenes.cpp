/*
 * Carries the game from a cold start through two scenes to the menu. Each scene starts loading the
 * next one at once but holds it, keeping the load in async so that it can be released later. The
 * first lets go when the advertising service reports that it is initialised. The second lets go
 * when the loading popup has faded out or an app-open advertisement has closed, and checks for a
 * forced update in between.
 */
#include "game/app/start/StartScenes.h"

#include "engine/base/Text.h"
#include "engine/phone/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Essentials.h"
#include "game/app/Manager.h"
#include "game/app/start/StartPopups.h"
#include "game/core/keys/Keys.h"
#include "game/core/saved/DataManager.h"
#include "game/services/ads/AdsMediationManager.h"
#include "game/services/ads/AdsUnitKeys.h"
#include "game/services/ads/AppOpenAdManager.h"
#include "game/services/analytics/AnalyticsServiceManager.h"

using namespace Engine;

namespace Game {

namespace {

std::shared_ptr<SceneLoad> LoadHeld(const char* scene) {
    std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(scene);
    load->IsHeld = true;
    return load;
}

double VersionNumber(const std::string& text) {
    const std::optional<double> number = Text::ParseReal(text);
    if (!number) {
        throw Error("the version \"{}\" is not a number", text);
    }
    return *number;
}

}  // namespace

REGISTER_CLASS(PrivacyPolicy);

void PrivacyPolicy::OnStart() {
    Screen::SetStaysAwake(true);
    async = LoadHeld(SceneKeys::FirstLoading);
    // Connected before Initialise is called, and after async is set, so that the handler finds a
    // load to release however soon the signal comes.
    Phone::Ads().Initialised.Connect(this, [this] {
        Log::Error("The advertising service is initialised");
        async->IsHeld = false;
    });
    sdkKey = Phone::Setting("MediationKey");
    Phone::Ads().Initialise(sdkKey);
}

REGISTER_CLASS(FirstScene);

void FirstScene::OnEnable() {
    AppOpenAdManager::Instance()->OnAppOpenAdsClosed.Connect(this, &FirstScene::OnAppOpenAdsClosed);
}

void FirstScene::OnDisable() {
    if (AppOpenAdManager::HasInstance()) {
        AppOpenAdManager::Instance()->OnAppOpenAdsClosed.Disconnect(this, &FirstScene::OnAppOpenAdsClosed);
    }
}

Routine FirstScene::Begin() {
    constexpr float SecondsForRemoteValues = 6.5f;
    async = LoadHeld(SceneKeys::Menu);
    PopupFirstLoading::Show([self = Ref<FirstScene>(this)] { self->EnterMenu(); });
    // With the default bar the popup needs about 9.5 seconds, so this check falls while it is
    // still up and can stop the way to the menu.
    co_await Seconds(SecondsForRemoteValues);
    // The update check comes first and runs whatever the advertisement setting is. True means
    // outdated, and then no advertisement is shown.
    if (!onGetDataSuccess() && DataManager::Instance()->GameInfoPrefs().AcceptShowAppOpenAds()) {
        AppOpenAdManager::Instance()->ShowAdIfAvailable();
    }
}

bool FirstScene::onGetDataSuccess() {
    const AnalyticsServiceManager& remote = *AnalyticsServiceManager::Instance();
    // The versions are parsed only when the forced update is enabled, so a text that is no number
    // throws only then. An installed 1.4 against a remote 1.5 is outdated; equal versions are not.
    const bool isOutdated =
        remote.enable_force_update && VersionNumber(Phone::Setting("Version")) < VersionNumber(remote.version);
    if (isOutdated) {
        Manager::Instance()->ChangeTimeScale(true);
        PopupUpdateGame::Show();
    }
    return isOutdated;
}

void FirstScene::OnAppOpenAdsClosed() {
    AppOpenAdManager::Instance()->OnAppOpenAdsClosed.Disconnect(this, &FirstScene::OnAppOpenAdsClosed);
    EnterMenu();
}

// Reached from the popup's callback and from a closed advertisement. Whichever comes first
// releases the menu, and clearing the hold again changes nothing.
void FirstScene::EnterMenu() {
    async->IsHeld = false;
    if (!DataManager::Instance()->GameInfoPrefs().isRemoveAds) {
        AdsMediationManager::Instance()->ShowBanner(AdsUnitKeys::bannerID());
    }
}

}  // namespace Game
