/*
 * Connects an event asset to scene components: a listener joins its event while enabled, and
 * raising the event runs the response of each one still registered.
 */
#include "game/core/events/GameEvent.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Events {

void GameEvent::Describe(TypeBuilder<GameEvent>& type) {
    type.Method("Raise", &GameEvent::Raise);
}
REGISTER_CLASS(GameEvent);

void GameEvent::Raise() {
    // A response may unregister any listeners, so each is looked for again when its turn comes.
    for (auto waiting = eventListeners.Copy(); !waiting.empty();) {
        const Ref<GameEventListener> listener = waiting.TakeLast();
        // With A, B and C registered, C runs first. If C unregisters A, B still runs and A is
        // skipped.
        if (listener && eventListeners.Contains(listener)) {
            listener->OnEventRaised();
        }
    }
}

void GameEventListener::Describe(TypeBuilder<GameEventListener>& type) {
    type.Field("Event", &GameEventListener::Event);
    type.Field("Response", &GameEventListener::Response);
    type.Method("OnEventRaised", &GameEventListener::OnEventRaised);
}
REGISTER_CLASS(GameEventListener);

void GameEventListener::OnEnable() {
    // Event must be set before the component is enabled, as it is used unchecked.
    Event->RegisterListener(this);
}

void GameEventListener::OnDisable() {
    Event->UnregisterListener(this);
}

}  // namespace Game::Events
