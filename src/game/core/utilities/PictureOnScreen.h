#pragma once

#include <optional>

#include "engine/math/Geometry.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Game {

/// Pixels on the camera's screen that the shown renderers of an object cover, none when none is drawn or it is not
/// wholly before the camera.
std::optional<Engine::Rect> PictureOnScreen(const Engine::SceneObject& object, const Engine::Camera& camera);

}  // namespace Game
