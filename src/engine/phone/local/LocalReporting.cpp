/*
 * Plays the services that report on the game or configure it from afar: analytics, a web tracker,
 * remote configuration and install attribution. What the game reports goes to the journal, while
 * what it asks for is read from content files and bent by the switchboard's modes. Remote values
 * pass through two stages, since a fetch only fills a waiting copy and Activate makes it the one
 * that lookups read. Attribution needs its listener before it is started, and the tracker needs to
 * be opened before it sends.
 */
#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/phone/Device.h"
#include "engine/phone/Journal.h"
#include "engine/phone/local/LineFile.h"
#include "engine/phone/local/Switchboard.h"
#include "engine/scene/content/Content.h"
#include "engine/storage/Preferences.h"

namespace Engine::Phone {

namespace {

class LocalAnalytics final : public System, public EventAnalytics {
public:
    LocalAnalytics() : System("analytics") {}

    void CheckDependencies(const Object& owner, std::function<void(DependencyStatus)> answer) override {
        Later(owner, [answer] {
            answer(IsInMode("analytics", "available") ? DependencyStatus::Available : DependencyStatus::Unavailable);
        });
    }

    void LogEvent(const std::string& name, const Parameters& parameters) override {
        Journal::Write("analytics", name, parameters);
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        Journal::Write("analytics", "user property", {{name, value}});
    }

    void LogCustomEvent(const std::string& name) override { Journal::Write("custom events", name); }
};

class LocalWebTracker final : public System, public WebTracking {
public:
    LocalWebTracker() : System("web tracker") {}

    void Open(const WebTrackerSettings& newSettings) override { settings = newSettings; }
    void Close() override { settings.reset(); }
    void SetOptOut(bool value) override { optsOut = value; }

    void SendHit(const std::string& kind, const Parameters& parameters) override {
        // Without an open tracker, or after an opt-out, the hit is dropped and not even queued.
        // The opt-out is kept apart from the settings, so closing and reopening the tracker does
        // not lift it.
        if (!settings || optsOut) {
            return;
        }
        const bool hasQueue = !settings->OfflineQueueFile.empty();
        const LineFile queue(settings->OfflineQueueFile);
        if (!Device().IsInternetReachable()) {
            if (hasQueue) {
                queue.Append(kind + Query(parameters));
            }
            return;
        }
        if (hasQueue) {
            // Hits kept while offline go out before the new one, and the file is then emptied so
            // that they are not sent twice. Only a new hit sets this off; regaining the connection
            // does not.
            for (const std::string& hit : queue.Read()) {
                Journal::Write("web tracker", "queued hit", {{"hit", hit}});
            }
            queue.Clear();
        }
        Journal::Write("web tracker", kind, parameters);
    }

private:
    // Appends "&name=value" for each parameter, so a level of 3 adds "&level=3". The visit formats
    // whichever type the value holds.
    static std::string Query(const Parameters& parameters) {
        std::string query;
        for (const auto& parameter : parameters) {
            std::visit([&](const auto& value) { query += fmt::format("&{}={}", parameter.first, value); },
                       parameter.second);
        }
        return query;
    }

    std::optional<WebTrackerSettings> settings;
    bool optsOut = false;
};

/// Fetches content/config/Remote.json.
class LocalRemoteConfig final : public System, public RemoteConfiguration {
public:
    // With exceptions turned off, stored text that is not valid JSON parses to a discarded value.
    // That is not an object, so HasActiveValues is false and the lookups give their defaults.
    LocalRemoteConfig()
        : System("remote configuration"), active(Json::parse(Preferences::GetText(ActiveKey), nullptr, false)) {}

    void Fetch(const Object& owner, std::function<void(FetchResult)> answer) override {
        Journal::Write("remote", "fetch");
        Later(owner, [this, answer] { answer(Download()); });
    }

    void Activate() override {
        // Until a fetch has completed, fetched is null and the active values stay as they are.
        // Activated values are also stored, so the next start begins with them.
        if (fetched.is_object()) {
            active = fetched;
            Preferences::SetText(ActiveKey, active.dump());
        }
    }

    bool HasActiveValues() const override { return active.is_object(); }
    double Number(const std::string& key) const override {
        return ValueOf(key).is_number() ? ValueOf(key).get<double>() : 0.0;
    }
    bool Flag(const std::string& key) const override { return ValueOf(key) == true; }
    std::string Text(const std::string& key) const override {
        return ValueOf(key).is_string() ? ValueOf(key).get<std::string>() : "";
    }

private:
    static constexpr const char* ActiveKey = "phone.remote.active";

    // The const operator[] must not be given a missing key, hence the test, which is also false
    // when active is not an object. The null returned instead makes Number 0, Flag false and Text
    // empty.
    Json ValueOf(const std::string& key) const { return active.contains(key) ? active[key] : Json(); }

    FetchResult Download() {
        const Switchboard::Mode& mode = SystemOf<Switchboard>().Modes.At("remote");
        // Both failures return before fetched is touched, so an earlier download can still be
        // activated.
        if (mode.Name == "faulted" || mode.Name == "cancelled") {
            return mode.Name == "faulted" ? FetchResult::Faulted : FetchResult::Cancelled;
        }
        fetched = Content::Document("config/Remote");
        if (mode.Name == "force-update") {
            fetched.update({{"enable_force_update", true}, {"version", Engine::Text::FromNumber(mode.Number)}});
        } else if (mode.Name == "no-interstitials") {
            fetched["disable_interstitial"] = true;
        }
        return FetchResult::Completed;
    }

    Json fetched;
    Json active;
};

class LocalAttribution final : public System, public InstallAttribution {
public:
    LocalAttribution() : System("attribution") {}

    void SetDebug(bool isOn) override { Journal::Write("attribution", isOn ? "debug on" : "debug off"); }
    void Initialise(const std::string&, Ref<AttributionListener> newListener) override { listener = newListener; }
    void WriteLog(const std::string& line) override { Journal::Write("attribution", "log", {{"line", line}}); }
    std::string DeviceId() const override { return InstallationId("phone.attribution.id"); }
    void StartAdRevenue() override { Journal::Write("attribution", "start ad revenue"); }

    // Without a listener the start is only journalled and no conversion data follows. The
    // listener's object owns the wait, so the answer is dropped if that object goes first.
    void Start() override {
        Journal::Write("attribution", "start");
        if (listener) {
            Later(*listener.GetAsObject(), [this] { Deliver(); });
        }
    }

    void LogAdRevenue(const std::string& platform, double revenue, const std::string& currency,
                      const Parameters& extra) override {
        Parameters details{{"platform", platform}, {"revenue", revenue}, {"currency", currency}};
        for (const auto& [name, value] : extra) {
            // An extra entry named "platform", "revenue" or "currency" replaces the value given
            // above.
            details[name] = value;
        }
        Journal::Write("attribution", "ad revenue", details);
    }

private:
    void Deliver() const {
        const std::string data = Content::Document("config/Phone").at("ConversionData").dump();
        if (IsInMode("attribution", "fails")) {
            listener->OnConversionDataFailed("no answer");
            listener->OnAppOpenAttributionFailed("no answer");
            return;
        }
        // In the mode "app-open" the listener gets the same data twice, first as conversion data
        // and then as the app-open attribution.
        listener->OnConversionData(IsInMode("attribution", "keys-missing") ? "{}" : data);
        if (IsInMode("attribution", "app-open")) {
            listener->OnAppOpenAttribution(data);
        }
    }

    Ref<AttributionListener> listener;
};

}  // namespace

EventAnalytics& Analytics() {
    return SystemOf<LocalAnalytics>();
}

WebTracking& WebTracker() {
    return SystemOf<LocalWebTracker>();
}

RemoteConfiguration& RemoteConfig() {
    return SystemOf<LocalRemoteConfig>();
}

InstallAttribution& Attribution() {
    return SystemOf<LocalAttribution>();
}

}  // namespace Engine::Phone
