/*
 * Ties states of the animator graph to a person's weapons: entering a state clears a latch, and
 * the updates after it use that latch to fire, to strike or to clear a flag. Shots and blows go
 * through the weapon controller of his current brain and are skipped while he has none.
 */
#include "game/npc/weapons/NPCStateBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "game/combat/weapons/Weapon.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/brain/SmartHumanoidController.h"
#include "game/npc/weapons/SmartHumanoidWeaponController.h"

using namespace Engine;

namespace Game::Enemy {

namespace {

constexpr float NearlyOver = 0.9f;

/// Looked up at every use, since the brain goes back to its pool whenever the person calms down.
Ref<SmartHumanoidWeaponController> WeaponControllerOf(const Animator& animator) {
    const Ref<BaseNPC> npc = animator.Find<BaseNPC>();
    const Ref<SmartHumanoidController> brain = npc ? npc->CurrentBrain() : nullptr;
    return brain ? brain->WeaponController : nullptr;
}

}  // namespace

REGISTER_CLASS(NPCShootingAssistant);

void NPCShootingAssistant::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
    const Ref<SmartHumanoidWeaponController> controller = WeaponControllerOf(animator);
    // Playback follows the weapon: a delay of 0.5 gives a ShootSpeed of 2.0. A delay of 0 cannot
    // be divided by, so the old speed then stays.
    if (controller && controller->CurrentWeapon()->AttackDelay > 0.0f) {
        animator.SetFloat("ShootSpeed", 1.0f / controller->CurrentWeapon()->AttackDelay);
    }
    shooted = false;
}

void NPCShootingAssistant::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    if (const Ref<SmartHumanoidWeaponController> controller = shooted ? nullptr : WeaponControllerOf(animator)) {
        controller->AttackWithWeapon();
    }
    // The first update attacks, then this holds fire until 0.9 of the pass is over. At 0.95 it
    // turns false, so the next update attacks, not this one.
    shooted = state.NormalizedTime <= NearlyOver;
}

REGISTER_CLASS(NPCMeleeHitAssistant);

void NPCMeleeHitAssistant::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
    meleeAttackState = animator.GetInt("Melee");
    hitted = false;
}

void NPCMeleeHitAssistant::OnStateUpdate(Animator& animator, const AnimatorStateInfo& /*state*/) {
    // The latch is set before the controller is looked up, so a blow that finds no brain is lost,
    // not put off.
    if (std::exchange(hitted, true)) {
        return;
    }
    if (const Ref<SmartHumanoidWeaponController> controller = WeaponControllerOf(animator)) {
        controller->MeleeWeaponAttack(meleeAttackState);
    }
}

REGISTER_CLASS(ForceGetOutReset);

void ForceGetOutReset::OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {
    reseted = false;
}

void ForceGetOutReset::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    // Cleared once in each stay, so a ForceGet that is set again later in the same stay survives.
    if (!reseted && state.NormalizedTime > NearlyOver) {
        animator.SetBool("ForceGet", false);
        reseted = true;
    }
}

}  // namespace Game::Enemy
