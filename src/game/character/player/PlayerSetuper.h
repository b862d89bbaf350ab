#pragma once

#include "engine/base/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Game::Character {

class PlayerSetuperHelper;

/// Wires a hero who has just come into play into the scene.
namespace PlayerSetuper {

/// Points the camera and the minimap at him.
void SetUpManagers(const PlayerSetuperHelper& setup);

/// Gives him the default hero's bars and buttons, and shows those of his abilities. `ui` is the `UIGame`'s object
/// unless given.
void SetUpUI(const PlayerSetuperHelper& setup, const PlayerSetuperHelper& defaultSetup,
             Engine::Ref<Engine::SceneObject> ui = nullptr);

/// Puts a copy of the template in the place of his model, with what that held in its hands, and answers it.
Engine::SceneObject& SwitchModel(const PlayerSetuperHelper& setup, const Engine::SceneObject& newModel,
                                 Engine::SceneObject& oldModel);

/// The same for the model in which he transforms, which does not become his root model.
Engine::SceneObject& SwitchTransformationModel(const PlayerSetuperHelper& setup, const Engine::SceneObject& newModel,
                                               Engine::SceneObject& oldModel);

}  // namespace PlayerSetuper

}  // namespace Game::Character
