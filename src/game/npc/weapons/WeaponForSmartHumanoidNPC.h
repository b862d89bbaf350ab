#pragma once

#include "engine/scene/Component.h"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Enemy {

class BaseNPC;
class SmartHumanoidWeaponController;

/// A pooled set of weapons, lent to a person for as long as he fights. Author every weapon in it switched on.
class WeaponForSmartHumanoidNPC final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WeaponForSmartHumanoidNPC>& type);

    /// The parents of the weapons, which move to the person's hands with their local poses.
    Engine::Ref<Engine::SceneObject> RightHandWeaponPlaceholder;
    Engine::Ref<Engine::SceneObject> LeftHandWeaponPlaceholder;

    void Init(BaseNPC& npc, SmartHumanoidWeaponController& controller);
    void DeInit();

private:
    void WeaponsInitialize();
    static void MovePlaceholder(Engine::SceneObject& placeholder, Engine::SceneObject& parent);

    Engine::List<Engine::Ref<Weapons::Weapon>> weaponsInCase;
    Engine::List<int> weaponsStartAmmo;
    Engine::Ref<SmartHumanoidWeaponController> currentWeaponController;
};

}  // namespace Game::Enemy
