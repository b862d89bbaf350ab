#pragma once

#include "engine/scene/Component.h"
#include "game/character/WeaponKinds.h"

namespace Game::Items {
class GameItemAmmo;
}

namespace Game::Weapons {

class JointAmmoContainer;

/// Keeps the hero's reserves of ammunition, as containers below it. They read their stored counts at first use.
class AmmoManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AmmoManager>& type);

    /// None in a scene without one.
    static Engine::Ref<AmmoManager> Instance();

    void Init();

    /// None when there is none of that kind.
    Engine::Ref<JointAmmoContainer> GetContainer(AmmoTypes ammoType);

    /// Adds one stack to the item's container and stores it, or makes that.
    void AddContainer(Engine::Ref<Items::GameItemAmmo> ammoItem);

    /// Makes a container with one stack, unless there is one of that kind.
    void CreateContainer(Engine::Ref<Items::GameItemAmmo> ammoItem);

    /// Adds one stack, and stores it.
    void AddAmmo(AmmoTypes ammoType);

    /// After the shop has changed the stored count.
    void UpdateAmmo(AmmoTypes ammoType);

protected:
    void OnCreate() override { instance = this; }

private:
    static inline Engine::Ref<AmmoManager> instance;

    Engine::List<Engine::Ref<JointAmmoContainer>> ammoContainers;
    bool inited = false;
};

}  // namespace Game::Weapons
