/*
 * Turns labels set on interface objects into analytics events. A performer, when enabled or
 * clicked, passes its action and label to the static SendAnalyticsEvent, which looks the label up
 * in a shared table and hands the result to BaseAnalyticsManager. The table must have been filled
 * by a helper's OnCreate first; until then labels send nothing.
 */
#include "game/services/events/AnalyticsEventHelper.h"

#include "engine/scene/Essentials.h"
#include "game/services/events/AnalyticsManager.h"

using namespace Engine;

namespace Common::Analytics {

void AnalyticsEvent::Describe(TypeBuilder<AnalyticsEvent>& type) {
    type.Field("Name", &AnalyticsEvent::Name);
    type.Field("ActionType", &AnalyticsEvent::ActionType);
    type.Field("EventLabel", &AnalyticsEvent::EventLabel);
    type.Field("ValueName", &AnalyticsEvent::ValueName);
    type.Field("Value", &AnalyticsEvent::Value);
}

REGISTER_CLASS(AnalyticsEventHelper);

void AnalyticsEventHelper::Describe(TypeBuilder<AnalyticsEventHelper>& type) {
    type.Field("Events", &AnalyticsEventHelper::Events);
}

void AnalyticsEventHelper::OnCreate() {
    // The table is shared and filled once, so the Events of any helper created later are ignored.
    if (std::exchange(inited, true)) {
        return;
    }
    for (const AnalyticsEvent& event : Events) {
        // If two entries have the same label, the later one in the list replaces the earlier.
        eventsByLabel[event.EventLabel] = event;
    }
}

void AnalyticsEventHelper::SendAnalyticsEvent(AnalyticEventActionType action, EventsLabels label) {
    if (const AnalyticsEvent* event = eventsByLabel.Find(label)) {
        // The action is the caller's; the ActionType stored with the event is not consulted.
        BaseAnalyticsManager::Instance()->SendEvent(action, event->ValueName, event->Value);
    }
}

REGISTER_CLASS(AnalyticsEventPerformer);

void AnalyticsEventPerformer::Describe(TypeBuilder<AnalyticsEventPerformer>& type) {
    type.Field("ActionType", &AnalyticsEventPerformer::ActionType);
    type.Field("Label", &AnalyticsEventPerformer::Label);
    type.Field("SendEventOnEnable", &AnalyticsEventPerformer::SendEventOnEnable);
    type.Field("SendEventOnClick", &AnalyticsEventPerformer::SendEventOnClick);
}

void AnalyticsEventPerformer::OnEnable() {
    if (SendEventOnEnable) {
        AnalyticsEventHelper::SendAnalyticsEvent(ActionType, Label);
    }
}

}  // namespace Common::Analytics
