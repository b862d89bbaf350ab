/*
 * Distributes analytics events to every adapter that should receive them. BaseAnalyticsManager
 * holds the single instance and by itself only logs, while AnalyticsManager calls that logging
 * first and then passes the event to its adapters. Web adapters are left out unless this
 * installation belongs to the web sample, which WebAnalyticIsEnable draws once and stores in the
 * profile.
 */
#include "game/services/events/AnalyticsManager.h"

#include "engine/phone/Reporting.h"
#include "engine/scene/Essentials.h"
#include "game/core/CoreLinks.h"
#include "game/core/profile/BaseProfile.h"

using namespace Engine;

namespace Common::Analytics {

namespace {

// Only the initialiser matters: it registers the connection as the program starts, so core code
// can announce a benchmark result without depending on analytics.
[[maybe_unused]] const bool isBenchmarkLinked = Game::CoreLinks::Register([](Game::CoreLinks& links) {
    links.BenchmarkConcluded.Connect([](const std::string& name, int value) {
        // A benchmark may conclude while no manager exists; its result is then dropped.
        if (const Ref<IAnalyticsManager> manager = BaseAnalyticsManager::Instance()) {
            manager->SendEvent(AnalyticEventActionType::P, name, value);
        }
    });
});

}  // namespace

REGISTER_CLASS(EngineAnalyticsAdapter);
REGISTER_CLASS(WebAnalyticsAdapter);

void EngineAnalyticsAdapter::SendEvent(const std::string& name) {
    Phone::Analytics().LogCustomEvent(name);
}

// Joins the three parts into one event name, because the custom event takes nothing else: P, "fps"
// and "60" give "P_fps_60".
void EngineAnalyticsAdapter::SendEvent(AnalyticEventActionType action, const std::string& valueName,
                                       const std::string& value) {
    SendEvent(fmt::format("{}_{}_{}", EnumName(action), valueName, value));
}

REGISTER_CLASS(BaseAnalyticsManager);

void BaseAnalyticsManager::Describe(TypeBuilder<BaseAnalyticsManager>& type) {
    type.Field("EnableDebug", &BaseAnalyticsManager::EnableDebug);
}

void BaseAnalyticsManager::OnCreate() {
    // The first manager stays for all scenes, and one that comes with a later scene removes
    // itself.
    if (instance) {
        GetObject().SetActive(false);
        Destroy(GetObject());
        return;
    }
    instance = this;
    GetObject().KeepAlive();
}

void BaseAnalyticsManager::SendEvent(const std::string& name) {
    if (EnableDebug) {
        Log::Info("Analytics: Dummy event hit. '{0}'", name);
    }
}

void BaseAnalyticsManager::SendEvent(AnalyticEventActionType action, const std::string& valueName,
                                     const std::string& value) {
    if (EnableDebug) {
        Log::Info("Analytics: Dummy event hit. '{0}.{1} = {2}", EnumName(action), valueName, value);
    }
}

REGISTER_CLASS(AnalyticsManager);

void AnalyticsManager::Describe(TypeBuilder<AnalyticsManager>& type) {
    type.Inherits<BaseAnalyticsManager>();
    type.State("sendEventsInWebAnalytics", &AnalyticsManager::sendEventsInWebAnalytics);
}

// The draw is made on the first call and its outcome stored, so later calls and launches get the
// same answer. Game::Analytics asks here as well, and either caller may come first.
bool AnalyticsManager::WebAnalyticIsEnable() {
    if (!Game::BaseProfile::HasKey(WebAnalyticStateKey)) {
        Game::BaseProfile::StoreValue(Random::Range(0.0f, 100.0f) <= UsersPercentWithWebAnalytics, WebAnalyticStateKey);
    }
    return Game::BaseProfile::ResolveValue(WebAnalyticStateKey, false);
}

void AnalyticsManager::OnCreate() {
    BaseAnalyticsManager::OnCreate();
    // The base call decides which manager stays. A duplicate fails this test and must not collect
    // adapters.
    if (Instance() == this) {
        // Collected once, so an adapter created later receives no events.
        adapters = FindAll<BaseAnalyticsAdapter>();
        sendEventsInWebAnalytics = WebAnalyticIsEnable();
    }
}

void AnalyticsManager::OnStart() {
    // A session opens with both values; AnalyticsController then repeats "alive" while the game
    // scene runs.
    for (const char* value : {"start", "alive"}) {
        SendEvent(AnalyticEventActionType::T, EnumName(AnalyticValueName::Session), value);
    }
}

void AnalyticsManager::SendEvent(const std::string& name) {
    BaseAnalyticsManager::SendEvent(name);
    for (const Ref<BaseAnalyticsAdapter>& adapter : Receivers()) {
        adapter->SendEvent(name);
    }
}

void AnalyticsManager::SendEvent(AnalyticEventActionType action, const std::string& valueName,
                                 const std::string& value) {
    BaseAnalyticsManager::SendEvent(action, valueName, value);
    for (const Ref<BaseAnalyticsAdapter>& adapter : Receivers()) {
        adapter->SendEvent(action, valueName, value);
    }
}

List<Ref<BaseAnalyticsAdapter>> AnalyticsManager::Receivers() const {
    // Works on a copy, so the filter leaves the full list of adapters untouched.
    List<Ref<BaseAnalyticsAdapter>> receivers = adapters;
    receivers.RemoveIf([this](const Ref<BaseAnalyticsAdapter>& adapter) {
        return !sendEventsInWebAnalytics && adapter.Is<WebAnalyticsAdapter>();
    });
    return receivers;
}

}  // namespace Common::Analytics
