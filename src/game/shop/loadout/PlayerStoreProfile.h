#pragma once

#include "engine/scene/Component.h"
#include "game/shop/loadout/Loadout.h"

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Shop {

/// Holds the hero's loadout, and keeps it in the profile.
class PlayerStoreProfile final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerStoreProfile>& type);

    static constexpr const char* loadoutSavingKey = "Loadout";

    /// Throws when there is none.
    static Engine::Ref<PlayerStoreProfile> Instance();

    static inline Loadout CurrentLoadout;

    Engine::Ref<Weapons::WeaponController>
        weaponController;  ///< the hero's, loaded from templates that give it; the loadout itself does not call it

    static void LoadLoadout();
    static void SaveLoadout();

    /// Deletes the stored loadout; the current one stays until the next load.
    static void ClearLoadout();

protected:
    void OnCreate() override;

private:
    static inline Engine::Ref<PlayerStoreProfile> instance;
};

}  // namespace Game::Shop
