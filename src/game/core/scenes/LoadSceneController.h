#pragma once

#include "engine/scene/Component.h"
#include "game/core/keys/Constants.h"

namespace Game {

class AsyncSceneLoader;

/// Changes to the scene that it is set up for; bind a button to `Load`.
class LoadSceneController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LoadSceneController>& type);

    Constants::Scenes SceneToLoad = Constants::Scenes::Menu;
    Constants::MenuState MenuState = Constants::MenuState::None;  ///< handed to the menu, unless there is a `Loader`
    Engine::Ref<AsyncSceneLoader> Loader;                         ///< without one the scene is loaded directly
    float Delay = 0.0f;                                           ///< scaled seconds

    void Load() { CallLater(Delay, &LoadSceneController::DelayLoad); }

private:
    void DelayLoad();
};

}  // namespace Game
