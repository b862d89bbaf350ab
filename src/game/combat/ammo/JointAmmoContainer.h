#pragma once

#include "engine/scene/Component.h"

namespace Game::Items {
class GameItemAmmo;
}

namespace Game::Weapons {

class RangedWeapon;

/// The hero's reserve of one kind of ammunition, shared by all guns that fire it. The shop stores how many rounds of
/// it the player owns: the reserve, and what the hero's gun has loaded from it.
class JointAmmoContainer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<JointAmmoContainer>& type);

    Engine::Ref<Items::GameItemAmmo> GameItemAmmo;

    /// The reserve: the rounds that are not in a gun.
    int AmmoCount() const { return GetAmmoCount(); }
    void SetAmmoCount(int count) { ammoCount = count; }
    virtual int GetAmmoCount() const { return ammoCount; }

    /// The reserve and the cartridge of the loaded gun.
    int OwnedCount() const;

    /// The hero's gun whose cartridge is filled from here, until it has given its rounds back.
    void Load(Engine::Ref<RangedWeapon> gun) { loadedGun = gun; }
    void Unload(Engine::Ref<RangedWeapon> gun);

    /// Stores what the player owns, when that has changed since it was stored.
    void SaveAmmo() const;

    /// Reads the stored count, less what the loaded gun holds, and shows it if the hero holds a gun that draws on
    /// this container.
    void UpdateAmmo();

private:
    int LoadedRounds() const;

    int ammoCount = 0;
    Engine::Ref<RangedWeapon> loadedGun;
};

/// A reserve that is the hero's stamina.
class EnergyAmmoContainer final : public JointAmmoContainer {
public:
    static void Describe(Engine::TypeBuilder<EnergyAmmoContainer>& type);

    bool IsPlayer = false;  ///< otherwise it is an ordinary container

    int GetAmmoCount() const override;
};

}  // namespace Game::Weapons
