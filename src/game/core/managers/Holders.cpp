/*
 * Registers the content holders and looks up skins by their position in the list.
 */
#include "game/core/managers/Holders.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(GameSingleton);

void AssetManager::Describe(TypeBuilder<AssetManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("skins", &AssetManager::skins);
}
REGISTER_CLASS(AssetManager);

Ref<Component> AssetManager::GetGameItemSkin(int skinID) const {
    if (skins.HasIndex(skinID)) {
        return skins[skinID];
    }
    // With three skins, ids 0 to 2 are found, while 3 logs this error and yields skin 0. The test
    // for an empty list keeps front() from being called on nothing.
    Log::Error("Cant find skin ID: {}", skinID);
    return skins.empty() ? nullptr : skins.front();
}

void PrefabManager::Describe(TypeBuilder<PrefabManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("hit", &PrefabManager::hit);
}
REGISTER_CLASS(PrefabManager);

}  // namespace Game
