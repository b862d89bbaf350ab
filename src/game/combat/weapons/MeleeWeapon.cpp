/*
 * Times the blows of a melee weapon and leaves the hitting to its damage triggers. Starting up
 * records the delay and the lengths that content gave, and ties each trigger to the weapon. An
 * attack then cancels the previous blow, forgets its victims and starts two waits for each
 * trigger, one to open it and one to close it. Attack speed rescales the recorded times, never the
 * ones already scaled.
 */
#include "game/combat/weapons/MeleeWeapon.h"

#include "engine/scene/Essentials.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/player/Player.h"
#include "game/combat/HeroAccess.h"
#include "game/combat/weapons/MeleeDamageTrigger.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

void MeleeWeapon::MeleeAnim::Describe(TypeBuilder<MeleeAnim>& type) {
    type.Field("AnimationState", &MeleeAnim::AnimationState);
    type.Field("DamageTrigger", &MeleeAnim::DamageTrigger);
    type.Field("AnimationLength", &MeleeAnim::AnimationLength);
}

void MeleeWeapon::Describe(TypeBuilder<MeleeWeapon>& type) {
    type.Inherits<Weapon>();
    type.Field("MeleeType", &MeleeWeapon::MeleeType);
    type.Field("MeleeAnimations", &MeleeWeapon::MeleeAnimations);
    type.State("animationRandom", &MeleeWeapon::animationRandom);
    type.Method("HitAlarm", &MeleeWeapon::HitAlarm);
}
REGISTER_CLASS(MeleeWeapon);

void MeleeWeapon::OnStart() {
    Archetype = WeaponArchetype::Melee;
    Weapon::OnStart();
    player = WeaponOwner().As<Player>();
    InitUpgrades();
}

void MeleeWeapon::OnDisable() {
    // The waits that would have closed the triggers end with the object.
    EndBlow();
}

// The waits are stopped before the triggers are closed; otherwise a pending one could open a
// trigger again after the blow had ended.
void MeleeWeapon::EndBlow() {
    StopAllRoutines();
    for (const MeleeAnim& blow : MeleeAnimations) {
        if (blow.DamageTrigger) {
            blow.DamageTrigger->SetAttackStatus(false);
        }
    }
}

// Has to run once only, before any scaling. A second run would take the already divided delay as
// the base and append the lengths again, so that their list outgrew MeleeAnimations.
void MeleeWeapon::InitUpgrades() {
    baseDelay = AttackDelay;
    for (const MeleeAnim& blow : MeleeAnimations) {
        blow.DamageTrigger->Init(this);
        blow.DamageTrigger->SetAttackStatus(false);
        animationsLength.push_back(blow.AnimationLength);
    }
    hasBaseTimes = true;
    SetDamage(Damage);
    meleeWeaponPlayerAttackSpeed = StatMultiplier(WeaponOwner(), StatsList::MeleeWeaponAttackSpeed);
    UpdateDelay(meleeWeaponPlayerAttackSpeed);
}

void MeleeWeapon::UpdateDelay(float attackSpeed) {
    // Before InitUpgrades the base delay is still 0, and dividing it would wipe out the delay that
    // content gave.
    if (!hasBaseTimes) {
        return;
    }
    // A speed of zero or less counts as 1, which also rules out a division by zero. With a base
    // delay of 1.2 s and a speed of 1.5 the delay becomes 0.8 s, and a blow of 0.9 s shortens to
    // 0.6 s.
    const float speed = attackSpeed > 0.0f ? attackSpeed : 1.0f;
    AttackDelay = baseDelay / speed;
    for (int index = 0; index < animationsLength.Count(); ++index) {
        MeleeAnimations[index].AnimationLength = animationsLength[index] / speed;
    }
}

void MeleeWeapon::UpdateStats(Ref<Player> hero) {
    const float attackSpeed = StatMultiplier(hero, StatsList::MeleeWeaponAttackSpeed);
    if (attackSpeed > meleeWeaponPlayerAttackSpeed) {
        UpdateDelay(attackSpeed);
        meleeWeaponPlayerAttackSpeed = attackSpeed;
    }
}

void MeleeWeapon::Init() {
    Weapon::Init();
    // A pooled weapon may be in other hands than last time.
    for (const MeleeAnim& blow : MeleeAnimations) {
        blow.DamageTrigger->Init(this);
    }
    DamageTriggerActivator(true);
}

void MeleeWeapon::DeInit() {
    Weapon::DeInit();
    DamageTriggerActivator(false);
}

void MeleeWeapon::DamageTriggerActivator(bool activate) {
    for (const MeleeAnim& blow : MeleeAnimations) {
        // Closed in both directions: activating the weapon only readies its triggers, and
        // MeleeAttack alone starts the waits that open them.
        blow.DamageTrigger->SetAttackStatus(false);
        blow.DamageTrigger->GetObject().SetActive(activate);
    }
    if (activate) {
        SetDamage(Damage);
    }
}

void MeleeWeapon::SetDamage(float newDamage) {
    Damage = newDamage;
    for (const MeleeAnim& blow : MeleeAnimations) {
        blow.DamageTrigger->Damage = Damage;
    }
}

int MeleeWeapon::GetMeleeAttackState() {
    if (IsOnCooldown()) {
        return static_cast<int>(MeleeAttackState::Idle);
    }
    if (MeleeAnimations.empty()) {
        return static_cast<int>(MeleeAttackState::None);
    }
    animationRandom = Random::Range(0, MeleeAnimations.Count());
    return static_cast<int>(MeleeAnimations[animationRandom].AnimationState);
}

void MeleeWeapon::MeleeAttack(int) {
    constexpr float WindUpShare = 0.2f;
    if (!IsRunning()) {
        return;
    }
    // The end of a long blow must not close the window of the next.
    EndBlow();
    // Emptied once for the whole blow, before its triggers open, because they all consult this
    // list.
    struckInThisBlow.clear();
    for (const MeleeAnim& blow : MeleeAnimations) {
        lastAttackTime = Time::ExactNow();
        // A blow of 0.5 s opens its trigger after 0.1 s and closes it at 0.5 s. Both waits start
        // now, so the second is not added to the first.
        StartRoutine(SwitchTriggerLater(blow.DamageTrigger, true, blow.AnimationLength * WindUpShare));
        StartRoutine(SwitchTriggerLater(blow.DamageTrigger, false, blow.AnimationLength));
        PerformAttackEvent.Emit(this);
    }
}

bool MeleeWeapon::HasStruckInThisBlow(Ref<HitEntity> victim) const {
    return struckInThisBlow.Contains(victim);
}

void MeleeWeapon::MarkStruckInThisBlow(Ref<HitEntity> victim) {
    struckInThisBlow.push_back(victim);
}

// The trigger is passed by value because the routine still needs it after the wait, when the
// caller has long returned.
Routine MeleeWeapon::SwitchTriggerLater(Ref<MeleeDamageTrigger> trigger, bool isOpen, float seconds) {
    co_await Seconds(seconds);
    trigger->SetAttackStatus(isOpen);
}

void MeleeWeapon::HitAlarm() {
    if (IsHeldByHero()) {
        EntityManager::Instance()->OverallAlarm(WeaponOwner(), nullptr, GetTransform().Position(), AlarmRange);
    }
}

}  // namespace Game::Weapons
