#pragma once

#include <string_view>

#include "engine/base/Log.h"
#include "engine/math/Vector.h"
#include "engine/scene/ComponentSearch.h"

/// Switches for scene objects, shared by the camera rig and its tools.
namespace Game::Cameras::Debug {

/// When the condition is false, logs an error and pauses the game.
void Assert(bool condition, std::string_view message);

template <class... Arguments>
void Log(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Engine::Log::Info(format, std::forward<Arguments>(arguments)...);
}

/// The mean of the centres of its rigid meshes; or else the centre of its first skinned one; or else its position.
Engine::Vector3 GetCentroid(const Engine::SceneObject& object);

/// Switches every mesh on the object and below it.
void SetVisible(Engine::SceneObject& object, bool isVisible, Engine::Inactive inactives);
/// Switches every collider on the object and below it.
void EnableCollider(Engine::SceneObject& object, bool isEnabled);

/// These two go by the object's own switch, and accept none.
bool IsActive(Engine::Ref<Engine::SceneObject> object);
void SetActive(Engine::Ref<Engine::SceneObject> object, bool isActive);
/// Children before their parents.
void SetActiveRecursively(Engine::SceneObject& object, bool isActive);
/// At the end of the frame.
void Destroy(Engine::Ref<Engine::SceneObject> object);

}  // namespace Game::Cameras::Debug
