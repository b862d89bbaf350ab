/*
 * Declares the labels, the event entries and the two components that connect interface objects
 * with analytics. The helper holds the list of entries and shares it as a static table, so a
 * performer needs only a label and no reference to the helper.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"
#include "game/services/events/IAnalyticsManager.h"

namespace Common::Analytics {

// Disabled is the default for entries and performers alike, but the lookup does not treat it
// specially: an entry left at Disabled is found by a performer left at Disabled.
enum class EventsLabels {
    Disabled,
    GamePlayed20sec,
    MoneyEarned,
    MoneySpent,
    TotalTimeInGame,
    ExitToMenu,
    Settings,
    Quests,
    Upgrades,
    Achievments,
    Shop,
    BackToGame,
    InAppGems,
    Weapon,
    Skins,
    Bonuses,
    Money,
    Patrons,
    Superpowers,
    Vehicles,
};

// EventLabel is the key under which the entry is found, and ValueName and Value are what is sent
// for it.
struct AnalyticsEvent {
    static void Describe(Engine::TypeBuilder<AnalyticsEvent>& type);

    std::string Name;
    AnalyticEventActionType ActionType = AnalyticEventActionType::UN;
    EventsLabels EventLabel = EventsLabels::Disabled;
    std::string ValueName;
    std::string Value;
};

/// Knows which event each label of the interface stands for.
class AnalyticsEventHelper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnalyticsEventHelper>& type);

    // Copied into the table when the first helper is created; changing the list afterwards has no
    // effect on what is sent.
    Engine::List<AnalyticsEvent> Events;

    /// A label without an event sends nothing.
    static void SendAnalyticsEvent(AnalyticEventActionType action, EventsLabels label);

protected:
    void OnCreate() override;

private:
    // Static, so it outlives the helper that filled it and goes on serving other scenes.
    static inline Engine::OrderedMap<EventsLabels, AnalyticsEvent> eventsByLabel;
    static inline bool inited = false;
};

/// Sends a labelled event when its object is shown or clicked.
class AnalyticsEventPerformer final : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<AnalyticsEventPerformer>& type);

    AnalyticEventActionType ActionType = AnalyticEventActionType::UN;
    EventsLabels Label = EventsLabels::Disabled;
    bool SendEventOnEnable = false;
    bool SendEventOnClick = false;

    // OnPointerClick does not test SendEventOnClick itself, so this answer is what keeps unwanted
    // clicks away.
    bool WantsPresses() const override { return SendEventOnClick; }
    void OnPointerClick(const Engine::Pointer&) override {
        AnalyticsEventHelper::SendAnalyticsEvent(ActionType, Label);
    }

protected:
    void OnEnable() override;
};

}  // namespace Common::Analytics
