#pragma once

#include "game/core/managers/Singleton.h"

// Managers that only hold content for others.

namespace Game {

/// Marks a scene object, and does nothing else.
class GameSingleton final : public Engine::Component {};

class AssetManager final : public SingletonDontDestroy<AssetManager> {
public:
    static void Describe(Engine::TypeBuilder<AssetManager>& type);

    Engine::List<Engine::Ref<Engine::Component>> skins;  ///< the catalogue's `GameItemClothes`

    /// An id without a skin logs an error and gives the first skin, or none when there are none.
    Engine::Ref<Engine::Component> GetGameItemSkin(int skinID) const;
};

class PrefabManager final : public SingletonNormal<PrefabManager> {
public:
    static void Describe(Engine::TypeBuilder<PrefabManager>& type);

    Engine::Ref<Engine::SceneObject> hit;  ///< the template of the effect that a melee hit spawns
};

}  // namespace Game
