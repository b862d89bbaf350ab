#pragma once

#include "engine/scene/SceneObject.h"

namespace Game::Vehicle {

/// Takes a copy of the template from its pool and hangs it under the parent, in the parent's own pose.
Engine::Ref<Engine::SceneObject> AttachFromPool(Engine::Ref<Engine::SceneObject> prefab, Engine::Transform& parent);

/// Gives a pooled object or component back, if there is one, and forgets it.
void DetachToPool(Engine::Ref<Engine::SceneObject>& copy);

template <std::derived_from<Engine::Component> T>
void DetachToPool(Engine::Ref<T>& copy) {
    Engine::Ref<Engine::SceneObject> object = copy ? &copy->GetObject() : nullptr;
    copy = nullptr;
    DetachToPool(object);
}

}  // namespace Game::Vehicle
