#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/character/AttackState.h"
#include "game/character/WeaponKinds.h"

namespace Engine {
class SoundSource;
}
namespace Game::Character {
class HitEntity;
}
namespace Game::Weapons {
class Weapon;
}

namespace Game::Enemy {

class BaseNPC;
class WeaponForSmartHumanoidNPC;

/// Holds a fighting person's weapons. It turns the brain's wish to attack into a state for the animator, whose attack
/// states then call back to fire or strike.
class SmartHumanoidWeaponController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SmartHumanoidWeaponController>& type);

    bool DebugLog = false;  ///< logs the weapon in every frame
    Engine::Ref<Engine::SoundSource> WeaponAudio;
    Engine::List<Engine::Ref<Game::Weapons::Weapon>> Weapons;  ///< those of the borrowed set

    Engine::Ref<Game::Weapons::Weapon> CurrentWeapon() const { return currentWeapon; }
    Game::Weapons::WeaponArchetype CurrentArchetype() const;

    /// Borrows the person's weapon set and draws a gun, if he has one.
    void Init(BaseNPC& npc);
    void DeInit();

    /// False when there is no such weapon, or only guns without bullets.
    bool ActivateWeaponByType(Game::Weapons::WeaponArchetype archetype);
    void ChangeWeapon(Engine::Ref<Game::Weapons::Weapon> weapon);
    bool CheckCurrentWeaponAmmoExist() const;
    void HideWeapon();
    void ShowWeapon();

    Character::AttackState UpdateAttackState(bool attack) const;

    /// Names the victim of the shots to come.
    void Attack(Engine::Ref<Character::HitEntity> newVictim) { victim = newVictim; }

    // For the animator's attack states.
    void AttackWithWeapon();
    void MeleeWeaponAttack(int attackState);

protected:
    void OnEnable() override { CheckReloadOnWakeUp(); }
    void OnFrame() override;

private:
    void InitWeapon(Engine::Ref<Game::Weapons::Weapon> weapon);
    void DeInitWeapon();
    void CheckReloadOnWakeUp();
    void OnAttackPerformed();

    Engine::Ref<Character::HitEntity> controllerOwner;
    Engine::Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    Engine::Ref<Game::Weapons::Weapon> currentWeapon;
    Engine::Ref<Character::HitEntity> victim;
};

}  // namespace Game::Enemy
