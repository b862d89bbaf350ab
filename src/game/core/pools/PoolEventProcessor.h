#pragma once

#include <unordered_map>

#include "engine/base/List.h"
#include "engine/base/Signal.h"

namespace Engine {
class SceneObject;
}

namespace Game {

/// Something to do just before a copy goes back to its pool.
struct PoolEvent {
    Engine::Ref<Engine::Object> Owner;  ///< nothing is called once it is gone
    Engine::FunctionKey Method;         ///< empty for a lambda
    std::function<void(Engine::SceneObject&)> Call;
};

/// Keeps the before-return callbacks of every taken copy.
class PoolEventProcessor {
public:
    /// A method that the same owner has added already is not added again.
    void AddBeforeReturnToPoolEvent(const Engine::SceneObject& copy, PoolEvent event);

    /// Runs the callbacks, the last added first, and forgets them. One that throws is logged and stops no other.
    void InvokeBeforeReturnToPoolEvents(Engine::SceneObject& copy);

private:
    std::unordered_map<Engine::ObjectId, Engine::List<PoolEvent>> beforeReturnToPoolEvent;
};

}  // namespace Game
