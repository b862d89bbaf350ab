#pragma once

#include "engine/scene/Component.h"

namespace Game::Items {
class GameItemAmmo;
}

namespace Game::Weapons {

/// The hero's reserve of one kind of ammunition, shared by all guns that fire it. The shop stores the count.
class JointAmmoContainer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<JointAmmoContainer>& type);

    Engine::Ref<Items::GameItemAmmo> GameItemAmmo;

    int AmmoCount() const { return GetAmmoCount(); }
    void SetAmmoCount(int count) { ammoCount = count; }
    virtual int GetAmmoCount() const { return ammoCount; }

    void SaveAmmo() const;

    /// Reads the stored count, and shows it if the hero holds a gun that draws on this container.
    void UpdateAmmo();

private:
    int ammoCount = 0;
};

/// A reserve that is the hero's stamina.
class EnergyAmmoContainer final : public JointAmmoContainer {
public:
    static void Describe(Engine::TypeBuilder<EnergyAmmoContainer>& type);

    bool IsPlayer = false;  ///< otherwise it is an ordinary container

    int GetAmmoCount() const override;
};

}  // namespace Game::Weapons
