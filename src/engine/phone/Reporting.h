#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

/// The services that the game reports to, and the one that configures it from afar. Answers end with their owner.
namespace Engine::Phone {

/// Named values, in order.
using Parameters = OrderedMap<std::string, std::variant<std::string, int, double>>;

enum class DependencyStatus { Available, Unavailable };

/// Events and user properties are accepted at any time.
class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;

    virtual void CheckDependencies(const Object& owner, std::function<void(DependencyStatus)> answer) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    /// To the second, simpler service, which takes only names.
    virtual void LogCustomEvent(const std::string& name) = 0;
};

struct WebTrackerSettings {
    std::string TrackingId;
    std::string ClientId;
    bool UsesHttps = false;
    std::string OfflineQueueFile;  ///< in the data folder; with none, hits made offline are lost
};

/// Counts screens and events.
class WebTracking {
public:
    virtual ~WebTracking() = default;

    virtual void Open(const WebTrackerSettings& settings) = 0;
    virtual void Close() = 0;
    virtual void SetOptOut(bool optsOut) = 0;
    virtual void SendHit(const std::string& kind, const Parameters& parameters) = 0;
};

enum class FetchResult { Completed, Faulted, Cancelled };

/// An absent key reads as 0, false or empty.
class RemoteConfiguration {
public:
    virtual ~RemoteConfiguration() = default;

    virtual void Fetch(const Object& owner, std::function<void(FetchResult)> answer) = 0;

    /// Makes the last fetched values the ones that are read, at once and also in later runs.
    virtual void Activate() = 0;
    virtual bool HasActiveValues() const = 0;
    virtual double Number(const std::string& key) const = 0;
    virtual bool Flag(const std::string& key) const = 0;
    virtual std::string Text(const std::string& key) const = 0;
};

/// Told how the installation, or this start of it, came about. Data is JSON text.
class AttributionListener {
public:
    virtual void OnConversionData(const std::string& data) = 0;
    virtual void OnConversionDataFailed(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailed(const std::string& error) = 0;

protected:
    ~AttributionListener() = default;
};

class InstallAttribution {
public:
    virtual ~InstallAttribution() = default;

    virtual void SetDebug(bool isOn) = 0;

    /// With no listener, no conversion data is asked for.
    virtual void Initialise(const std::string& developerKey, Ref<AttributionListener> listener) = 0;
    virtual void Start() = 0;
    virtual void WriteLog(const std::string& line) = 0;
    virtual std::string DeviceId() const = 0;

    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const std::string& platform, double revenue, const std::string& currency,
                              const Parameters& extra) = 0;
};

EventAnalytics& Analytics();
WebTracking& WebTracker();
RemoteConfiguration& RemoteConfig();
InstallAttribution& Attribution();

}  // namespace Engine::Phone
