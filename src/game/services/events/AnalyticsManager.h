#pragma once

#include "engine/scene/Component.h"
#include "game/services/events/IAnalyticsManager.h"

namespace Common::Analytics {

/// Carries the manager's events to one service. This base drops them.
class BaseAnalyticsAdapter : public Engine::Component, public IAnalyticsManager {
public:
    void SendEvent(const std::string&) override {}
    void SendEvent(AnalyticEventActionType, const std::string&, const std::string&) override {}
};

/// Sends each event as one custom event, whose name is its parts joined by "_".
class EngineAnalyticsAdapter final : public BaseAnalyticsAdapter {
public:
    void SendEvent(const std::string& name) override;
    void SendEvent(AnalyticEventActionType action, const std::string& valueName, const std::string& value) override;
};

/// The web tracker counts only screens, so this sends nothing.
class WebAnalyticsAdapter final : public BaseAnalyticsAdapter {};

/// The keep-alive receiver of the general events. By itself it only logs them.
class BaseAnalyticsManager : public Engine::Component, public IAnalyticsManager {
public:
    static void Describe(Engine::TypeBuilder<BaseAnalyticsManager>& type);

    static Engine::Ref<IAnalyticsManager> Instance() { return instance; }

    bool EnableDebug = false;

    void SendEvent(const std::string& name) override;
    void SendEvent(AnalyticEventActionType action, const std::string& valueName, const std::string& value) override;

protected:
    void OnCreate() override;

private:
    static inline Engine::Ref<IAnalyticsManager> instance;
};

/// Passes every event to the adapters on its object.
class AnalyticsManager final : public BaseAnalyticsManager {
public:
    static void Describe(Engine::TypeBuilder<AnalyticsManager>& type);

    static constexpr const char* WebAnalyticStateKey = "WebAnalyticState";
    static constexpr float UsersPercentWithWebAnalytics = 0.5f;

    /// Whether this installation is in the web tracker's sample. It is drawn once, for good.
    static bool WebAnalyticIsEnable();

    void SendEvent(const std::string& name) override;
    void SendEvent(AnalyticEventActionType action, const std::string& valueName, const std::string& value) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::List<Engine::Ref<BaseAnalyticsAdapter>> Receivers() const;

    Engine::List<Engine::Ref<BaseAnalyticsAdapter>> adapters;
    bool sendEventsInWebAnalytics = false;
};

}  // namespace Common::Analytics
