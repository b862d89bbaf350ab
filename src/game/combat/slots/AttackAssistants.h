#pragma once

#include "engine/animation/StateBehaviour.h"

// The behaviours by which the hero's animator strikes and fires. Without them no attack does anything.

namespace Game::Weapons {

class WeaponController;

/// Fires once in every round of a shooting state, which it speeds up to last as long as the gun's delay.
class ShootingAssistant final : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ShootingAssistant>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

private:
    Engine::Ref<WeaponController> weaponController;
    bool hasShot = false;
};

/// Opens the melee weapon's triggers, once for each entry into a striking state.
class MeleeHitAssistant final : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<MeleeHitAssistant>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

private:
    Engine::Ref<WeaponController> weaponController;
    int meleeAttackState = 0;
    bool hasStruck = false;
};

}  // namespace Game::Weapons
