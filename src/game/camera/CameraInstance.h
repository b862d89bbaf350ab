#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Game::Cameras::CameraInstance {

inline constexpr const char* RootName = "GameCamera";

/// The top of the camera rig; an empty one is made in a scene that has none.
Engine::SceneObject& GetCameraRoot();

/// The rig's component of this class, which is made on a new object of this name when there is none.
template <class T>
Engine::Ref<T> CreateInstance(const std::string& name) {
    Engine::SceneObject& root = GetCameraRoot();
    if (const Engine::Ref<T> existing = root.FindInChildren<T>()) {
        return existing;
    }
    return Engine::SceneObject::Create(name, root.GetTransform()).Add<T>();
}

}  // namespace Game::Cameras::CameraInstance
