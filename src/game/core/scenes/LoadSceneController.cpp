/*
 * Changes scene once the delay set on the component has passed, either through the loader with its
 * progress panel or directly.
 */
#include "game/core/scenes/LoadSceneController.h"

#include "engine/scene/Essentials.h"
#include "engine/scene/Scenes.h"
#include "game/core/managers/MApplication.h"
#include "game/core/scenes/AsyncSceneLoader.h"

using namespace Engine;

namespace Game {

void LoadSceneController::Describe(TypeBuilder<LoadSceneController>& type) {
    type.Field("SceneToLoad", &LoadSceneController::SceneToLoad);
    type.Field("MenuState", &LoadSceneController::MenuState);
    type.Field("Loader", &LoadSceneController::Loader);
    type.Field("Delay", &LoadSceneController::Delay);
    type.Method("Load", &LoadSceneController::Load);
}
REGISTER_CLASS(LoadSceneController);

void LoadSceneController::DelayLoad() {
    if (Loader) {
        // The names in the `Scenes` enumeration must match the scenes' own names, since they are
        // passed on as text.
        Loader->LoadScene(EnumName(SceneToLoad));
        return;
    }
    // The state is set before the load begins, so the new scene can find it in place; `None`
    // leaves the earlier state alone.
    if (MenuState != Constants::MenuState::None) {
        MApplication::SetMenuState(MenuState);
    }
    Scenes::Load(EnumName(SceneToLoad));
}

}  // namespace Game
