/*
 * Reports screen views and, once per installation, some device facts to a web tracker. OnCreate
 * leaves the component disabled outside the sample, and otherwise keeps one instance alive across
 * scenes, opens the tracker and sends the first hit. After that each change of scene leads to a
 * hit through changeScreen. The client id, the opt-out and the mark for the device facts are kept
 * in Preferences between launches.
 */
#include "game/services/events/Analytics.h"

#include "engine/base/WallClock.h"
#include "engine/phone/Device.h"
#include "engine/phone/Reporting.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/services/events/AnalyticsManager.h"

using namespace Engine;

namespace Game {

namespace {

constexpr const char* ClientIdKey = "webTracker.clientId";
constexpr const char* OptOutKey = "webTracker.optOut";
constexpr const char* SystemInfoKey = "webTracker.systemInfoSent";

int UnixSeconds() {
    return static_cast<int>(WallClock::UtcNow().ToUnixMilliseconds() / 1000);
}

// The id is three groups of eight hex digits: the time of creation, a random number and a hash of
// system and model. It is made once and stored, so later launches report as the same client. A
// stored text under eight characters is replaced.
std::string AnonymousClientId() {
    constexpr std::size_t ShortestId = 8;
    if (Preferences::GetText(ClientIdKey).size() < ShortestId) {
        const std::hash<std::string> hash;
        // Cut to 32 bits so that the group never exceeds eight digits where size_t is wider.
        const auto kindOfDevice =
            static_cast<std::uint32_t>(hash(Phone::Device().OperatingSystem()) ^ hash(Phone::Device().Model()));
        const int chance = Random::Range(0, std::numeric_limits<int>::max());
        Preferences::SetText(ClientIdKey, fmt::format("{:08X}{:08x}{:08X}", UnixSeconds(), chance, kindOfDevice));
    }
    return Preferences::GetText(ClientIdKey);
}

}  // namespace

REGISTER_CLASS(Analytics);

void Analytics::Describe(TypeBuilder<Analytics>& type) {
    type.Field("newLevelAnalyticsEventPrefix", &Analytics::newLevelAnalyticsEventPrefix);
    type.Field("useHTTPS", &Analytics::useHTTPS);
    type.Field("useOfflineCache", &Analytics::useOfflineCache);
    type.Field("offlineCacheFileName", &Analytics::offlineCacheFileName);
    type.Method("changeScreen", &Analytics::changeScreen);
    type.Method("setAnalyticsOptOut", &Analytics::setAnalyticsOptOut);
}

void Analytics::OnCreate() {
    // Returns before instance is set, which is why changeScreen sends nothing outside the sample.
    if (!Common::Analytics::AnalyticsManager::WebAnalyticIsEnable()) {
        SetEnabled(false);
        return;
    }
    if (instance) {
        Destroy(GetObject());
        return;
    }
    instance = this;
    GetObject().KeepAlive();
    // Recorded here because the first hit below already reports this scene; OnSceneLoaded then
    // ignores a load of the same name.
    sceneName = Scenes::ActiveName();
    Scenes::Loaded().Connect(this, &Analytics::OnSceneLoaded);

    Phone::WebTracker().Open(
        {Phone::Setting("WebTrackingId"), AnonymousClientId(), useHTTPS, useOfflineCache ? offlineCacheFileName : ""});
    // Applied before the first hit, so that a stored opt-out covers that one too.
    Phone::WebTracker().SetOptOut(Preferences::GetInteger(OptOutKey) != 0);
    Phone::WebTracker().SendHit("screen view", {{"application", Phone::Setting("ProductName")},
                                                {"version", Phone::Setting("Version")},
                                                {"resolution", fmt::format("{}x{}", Screen::Width(), Screen::Height())},
                                                {"colour depth", 32},
                                                {"language", Phone::Device().Language()},
                                                {"screen", newLevelAnalyticsEventPrefix + sceneName}});
    SendSystemInfoOnce();
}

void Analytics::OnDisable() {
    // A duplicate destroyed in OnCreate must not close the tracker that the kept instance is
    // using.
    if (instance == this) {
        Phone::WebTracker().Close();
    }
}

void Analytics::SendSystemInfoOnce() const {
    // Offline and without the cache nothing is sent or marked, so a later launch tries again.
    if (Preferences::Has(SystemInfoKey) || !(useOfflineCache || Phone::Device().IsInternetReachable())) {
        return;
    }
    const auto send = [](const char* action, const std::string& label) {
        Phone::WebTracker().SendHit("event", {{"category", "SystemInfo"}, {"action", action}, {"label", label}});
    };
    send("operatingSystem", Phone::Device().OperatingSystem());
    send("deviceType", Phone::Device().IsTablet() ? "Tablet" : "Handheld");
    send("deviceModel", Phone::Device().Model());
    // Written after the hits. The value is the time of sending, but only the presence of the key
    // is tested.
    Preferences::SetInteger(SystemInfoKey, UnixSeconds());
}

void Analytics::OnSceneLoaded(const std::string& name) {
    // The exchange stores the new name and returns the old one, so reloading the current scene
    // sends no second hit. Going to a scene named "City" reports "level-City" with the default
    // prefix.
    if (std::exchange(sceneName, name) != name) {
        changeScreen(newLevelAnalyticsEventPrefix + name);
    }
}

void Analytics::changeScreen(const std::string& screenName) {
    if (instance) {
        Phone::WebTracker().SendHit("screen view", {{"screen", screenName}});
    }
}

// Takes effect at once and is also stored, for OnCreate to apply at the next launch.
void Analytics::setAnalyticsOptOut(bool optOut) {
    Phone::WebTracker().SetOptOut(optOut);
    Preferences::SetInteger(OptOutKey, optOut ? 1 : 0);
}

}  // namespace Game
