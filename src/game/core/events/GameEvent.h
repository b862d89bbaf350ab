#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace Game::Events {

class GameEventListener;

/// A milestone, such as the hero's death, to which content binds responses through a `GameEventListener`.
class GameEvent final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<GameEvent>& type);

    /// Runs the responses, the last registered first. A listener that joins meanwhile waits for the next time.
    void Raise();

    void RegisterListener(Engine::Ref<GameEventListener> listener) { eventListeners.AddUnique(listener); }
    void UnregisterListener(Engine::Ref<GameEventListener> listener) { eventListeners.Remove(listener); }

private:
    Engine::List<Engine::Ref<GameEventListener>> eventListeners;
};

/// Runs its responses whenever an event is raised while it is enabled.
class GameEventListener final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameEventListener>& type);

    Engine::Ref<GameEvent> Event;
    Engine::Signal<> Response;

    void OnEventRaised() { Response.Emit(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::Events
