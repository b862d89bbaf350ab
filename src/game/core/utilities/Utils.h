#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace Game::GlobalComponent::Utils {

/// Copies the local poses of a tree onto another, matching children by name. Children without a match are skipped.
void CopyTransforms(const Engine::Transform& ethalon, Engine::Transform& subject);

}  // namespace Game::GlobalComponent::Utils

namespace Game::ExtensionMethods {

/// The children leave at once, and are destroyed at the end of the frame.
void DestroyChildrens(Engine::Transform& parent);

/// The layer counts modulo 32.
constexpr bool LayerInMask(Engine::LayerMask mask, int layer) {
    return mask.Contains(layer & (Engine::Layers::Count - 1));
}

/// None for a missing object too.
template <class T>
Engine::Ref<T> MyGetComponent(Engine::Ref<Engine::SceneObject> object) {
    return object ? object->Find<T>() : nullptr;
}

}  // namespace Game::ExtensionMethods
