#pragma once

#include <concepts>
#include <optional>

#include "engine/base/Signal.h"

namespace Pellum::Framework {

/// Marks the events of the hub.
class IBaseEvent {};

/// An event of the hub; each is an empty subclass that fixes the arguments.
/// Handlers run in the order of adding. One that is added or removed during a dispatch counts from the next.
template <class... Arguments>
class BaseEvent : public IBaseEvent {
public:
    /// The handler is a method of the owner or a lambda, and ends with the owner.
    template <class Owner, class Handler>
    void AddListener(Owner* owner, Handler handler) {
        _callback.Connect(owner, handler);
    }

    /// Removes the last occurrence of this method, if there is one.
    template <class Method>
    void RemoveListener(const Engine::Object* owner, Method method) {
        _callback.Disconnect(owner, method);
    }

    void Dispatch(Arguments... arguments) const { _callback.Emit(arguments...); }

private:
    Engine::Signal<Arguments...> _callback;
};

/// The hub for notifications that belong to no one object: `Server::Get<OnShowDotNotifi>().Dispatch(DotKeys::spin)`.
class Server {
public:
    /// The process's one event of this type.
    template <std::derived_from<IBaseEvent> Event>
    static Event& Get() {
        if (!eventHubs<Event>) {
            eventHubs<Event>.emplace();
        }
        return *eventHubs<Event>;
    }

    /// Whether the event has been asked for yet, listened to or not.
    template <std::derived_from<IBaseEvent> Event>
    static bool HadListener() {
        return eventHubs<Event>.has_value();
    }

private:
    template <class Event>
    static inline std::optional<Event> eventHubs;
};

}  // namespace Pellum::Framework

namespace Game {
using Pellum::Framework::BaseEvent;
using Pellum::Framework::Server;
}  // namespace Game
