/*
 * Turns animator states into attacks. Entering a state clears its flag and finds the
 * WeaponController through the animator; the first update after that makes the call. A shot takes
 * its target from the request that the controller already holds, while a blow hands over the
 * number read from the animator on entry.
 */
#include "game/combat/slots/AttackAssistants.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/managers/GameManager.h"

using namespace Engine;

namespace Game::Weapons {

void ShootingAssistant::Describe(TypeBuilder<ShootingAssistant>& type) {
    type.Inherits<StateBehaviour>();
}
REGISTER_CLASS(ShootingAssistant);

void ShootingAssistant::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    hasShot = false;
    weaponController = animator.Find<WeaponController>();
    if (!weaponController) {
        Log::Error("Can't find WeaponController");
        return;
    }
    // The state's speed is the inverse of the delay: 0.25 s gives 4. A delay of zero would divide
    // by zero, so it leaves "ShootSpeed" as it was.
    if (const Ref<Weapon> weapon = weaponController->CurrentWeapon(); weapon && weapon->AttackDelay > 0.0f) {
        animator.SetFloat("ShootSpeed", 1.0f / weapon->AttackDelay);
    }
}

void ShootingAssistant::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    constexpr float NextShotFrom = 0.9f;
    if (!std::exchange(hasShot, true) && weaponController) {
        // The frame has not posed the shot yet: without this the flash, the smoke and the trace would leave the gun
        // where the last frame held it, at his hip when he fires from the carry.
        animator.PoseNow();
        weaponController->AttackWithWeapon();
    }
    if (state.NormalizedTime > NextShotFrom) {
        hasShot = false;
    }
}

void MeleeHitAssistant::Describe(TypeBuilder<MeleeHitAssistant>& type) {
    type.Inherits<StateBehaviour>();
}
REGISTER_CLASS(MeleeHitAssistant);

void MeleeHitAssistant::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    hasStruck = false;
    // Read once on entry, so a change of "Melee" before the first update does not alter the blow.
    meleeAttackState = animator.GetInt("Melee");
    weaponController = animator.Find<WeaponController>();
    if (!weaponController && Managers::GameManager::ShowDebugs) {
        Log::Error("Can't find WeaponController");
    }
}

void MeleeHitAssistant::OnStateUpdate(Animator&, const AnimatorStateInfo&) {
    // The flag is set even without a controller, so a missing one is not tried again in this
    // state.
    if (!std::exchange(hasStruck, true) && weaponController) {
        weaponController->MeleeWeaponAttack(meleeAttackState);
    }
}

}  // namespace Game::Weapons
