/*
 * Gives access to the scene's game mode settings through a shared reference, which is set at
 * creation or by a search, whichever comes first.
 */
#include "game/core/managers/GameManager.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Managers {

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("IsTransformersGame", &GameManager::IsTransformersGame);
    type.Field("TransformationTypes", &GameManager::TransformationTypes);
    // This member is static, so its value is shared and outlasts any one manager.
    type.State("ShowDebugs", &ShowDebugs);
}
REGISTER_CLASS(GameManager);

Ref<GameManager> GameManager::Instance() {
    if (!instance) {
        instance = FindInScene<GameManager>();
    }
    return instance;
}

void GameManager::OnCreate() {
    if (!instance) {
        instance = this;
    }
}

}  // namespace Game::Managers
