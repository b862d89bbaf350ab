#pragma once

#include "engine/scene/ComponentSearch.h"

namespace Game::Cameras::Debug {

/// Switches every mesh on the object and below it.
void SetVisible(Engine::SceneObject& object, bool isVisible, Engine::Inactive inactives);

}  // namespace Game::Cameras::Debug
