/*
 * Lends a person a pooled set of weapons, keeps at most one of them current and carries its
 * attacks to victims, sounds and muzzle effects. Init must come first: it fills Weapons through
 * the borrowed set and then picks one. While a weapon is current its events are connected here.
 * The brain's side reads UpdateAttackState and names a victim, and the animator's states later
 * call AttackWithWeapon or MeleeWeaponAttack. DeInit undoes it all before the set goes back to the
 * pool.
 */
#include "game/npc/weapons/SmartHumanoidWeaponController.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/Essentials.h"
#include "game/combat/slots/WeaponManager.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/npc/weapons/WeaponForSmartHumanoidNPC.h"

using namespace Engine;

namespace Game::Enemy {

using Character::HitEntity;
using Weapons::MeleeWeapon;
using Weapons::RangedWeapon;
using Weapons::Weapon;
using Weapons::WeaponArchetype;

namespace {

// Whatever is not a gun counts as loaded, so a melee weapon is never refused for want of bullets.
bool HasAmmo(Ref<Weapon> weapon) {
    const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
    return !gun || gun->AmmoCount() > 0;
}

// Needs no controller, since the weapon hands itself over with the hit. Damage and its type are
// read at the moment of the hit.
void InflictDamage(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vector3 hitPos, Vector3 hitVector,
                   float defenceReduction) {
    victim->OnHit(weapon->WeaponDamageType, owner, weapon->Damage, hitPos, hitVector, defenceReduction);
}

}  // namespace

REGISTER_CLASS(SmartHumanoidWeaponController);

void SmartHumanoidWeaponController::Describe(TypeBuilder<SmartHumanoidWeaponController>& type) {
    type.Field("DebugLog", &SmartHumanoidWeaponController::DebugLog);
    type.Field("WeaponAudio", &SmartHumanoidWeaponController::WeaponAudio);
    type.State("Weapons", &SmartHumanoidWeaponController::Weapons);
    type.Property("CurrentWeapon", &SmartHumanoidWeaponController::CurrentWeapon);
}

void SmartHumanoidWeaponController::OnFrame() {
    if (DebugLog && currentWeapon) {
        Log::Info("{}", EnumName(currentWeapon->WeaponNameInList));
    }
}

void SmartHumanoidWeaponController::Init(BaseNPC& npc) {
    controllerOwner = npc.StatusNpc;
    currentInitedWeapons = PoolManager::Instance()->GetFromPool(npc.SpecificNpcLinks->UsingWeapons);
    currentInitedWeapons->GetTransform().SetParent(GetTransform());
    currentInitedWeapons->GetTransform().SetLocalPose({});
    currentInitedWeapons->Init(npc, *this);
    // A lone weapon is drawn directly, even a gun without bullets, because ActivateWeaponByType
    // refuses any list shorter than two. With more, a loaded gun is preferred to a melee weapon.
    // An empty list leaves no current weapon.
    if (Weapons.Count() == 1) {
        ChangeWeapon(Weapons.front());
    } else if (!ActivateWeaponByType(WeaponArchetype::Ranged)) {
        ActivateWeaponByType(WeaponArchetype::Melee);
    }
}

void SmartHumanoidWeaponController::DeInit() {
    controllerOwner = nullptr;
    victim = nullptr;
    // Must come before the set is given back, or the weapon would go to the pool active and still
    // connected to this controller. A second DeInit finds neither a weapon nor a set and passes
    // through.
    DeInitWeapon();
    if (currentInitedWeapons) {
        currentInitedWeapons->DeInit();
        PoolManager::Instance()->ReturnToPool(std::exchange(currentInitedWeapons, nullptr));
    }
}

WeaponArchetype SmartHumanoidWeaponController::CurrentArchetype() const {
    return currentWeapon->Archetype;
}

bool SmartHumanoidWeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    // A weapon already in hand is not asked for its ammo, so true means that the archetype is
    // drawn, not that it can fire. CheckCurrentWeaponAmmoExist tells the latter.
    if (currentWeapon && currentWeapon->Archetype == archetype) {
        return true;
    }
    const Ref<Weapon>* found =
        Weapons.FindIf([&](const Ref<Weapon>& weapon) { return weapon->Archetype == archetype && HasAmmo(weapon); });
    if (Weapons.Count() < 2 || !found) {
        return false;
    }
    ChangeWeapon(*found);
    return true;
}

void SmartHumanoidWeaponController::ChangeWeapon(Ref<Weapon> weapon) {
    // Drawing the same weapon again must do nothing, or it would be shut down and started anew.
    if (weapon != currentWeapon) {
        DeInitWeapon();
        InitWeapon(weapon);
    }
}

// Expects that no other weapon is current, which ChangeWeapon sees to. Whatever is connected here
// has to be cleared in DeInitWeapon, or a weapon drawn twice would answer each attack twice.
void SmartHumanoidWeaponController::InitWeapon(Ref<Weapon> weapon) {
    currentWeapon = weapon;
    weapon->GetObject().SetActive(true);
    weapon->Init();
    weapon->PerformAttackEvent.Connect(this, &SmartHumanoidWeaponController::OnAttackPerformed);
    weapon->InflictDamageEvent.Connect(&InflictDamage);
    if (const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>()) {
        gun->RechargeStartedEvent.Connect(this, [this, gun] { gun->PlayRechargeSound(WeaponAudio); });
    }
}

// Undoes InitWeapon, and does nothing when no weapon is current. The attack and damage events are
// cleared before the weapon's own DeInit, so nothing it does there can reach the handlers.
void SmartHumanoidWeaponController::DeInitWeapon() {
    const Ref<Weapon> weapon = std::exchange(currentWeapon, nullptr);
    if (!weapon) {
        return;
    }
    weapon->PerformAttackEvent.Clear();
    weapon->InflictDamageEvent.Clear();
    weapon->DeInit();
    if (const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>()) {
        gun->RechargeStartedEvent.Clear();
    }
    weapon->GetObject().SetActive(false);
}

// Connected only while the weapon is current, so currentWeapon is set here. A melee weapon gets
// its sound but no muzzle effect.
void SmartHumanoidWeaponController::OnAttackPerformed() {
    currentWeapon->PlayAttackSound(WeaponAudio);
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    const Ref<Game::Weapons::WeaponManager> manager = Game::Weapons::WeaponManager::Instance();
    if (gun && gun->Muzzle && manager) {
        manager->StartShootSFX(gun->Muzzle, gun->ShotSfx);
    }
}

bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const {
    return HasAmmo(currentWeapon);
}

// Runs at each enabling, which may come before Init has drawn a weapon. An empty cartridge goes
// straight to RechargeFinish, with no recharge started first.
void SmartHumanoidWeaponController::CheckReloadOnWakeUp() {
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    if (gun && gun->IsCartridgeEmpty()) {
        gun->RechargeFinish();
    }
}

// Only the object is switched off: the weapon stays current and its events stay connected, so
// ShowWeapon needs no new InitWeapon.
void SmartHumanoidWeaponController::HideWeapon() {
    currentWeapon->GetObject().SetActive(false);
}

void SmartHumanoidWeaponController::ShowWeapon() {
    currentWeapon->GetObject().SetActive(true);
}

// Only reports, and starts no attack itself. A gun gives its type even when no attack is wanted, a
// melee weapon gives nothing then. A gun may attack only in the state Shoot. A melee weapon on
// cooldown reports Idle without being asked for a blow, so CanAttack stays false.
Character::AttackState SmartHumanoidWeaponController::UpdateAttackState(bool attack) const {
    using Character::MeleeAttackState;
    Character::AttackState state;
    if (const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>()) {
        state.RangedWeaponType = gun->RangedWeaponType;
        if (attack) {
            state.Aim = true;
            state.RangedAttackState = gun->GetRangedAttackState();
            state.CanAttack = state.RangedAttackState == Character::RangedAttackState::Shoot;
        }
    } else if (const Ref<MeleeWeapon> melee = currentWeapon.As<MeleeWeapon>(); melee && attack) {
        const auto blow = melee->IsOnCooldown() ? MeleeAttackState::Idle
                                                : static_cast<MeleeAttackState>(melee->GetMeleeAttackState());
        state.MeleeWeaponType = melee->MeleeType;
        state.MeleeAttackState = blow;
        state.CanAttack = blow != MeleeAttackState::None && blow != MeleeAttackState::Idle;
    }
    return state;
}

void SmartHumanoidWeaponController::AttackWithWeapon() {
    if (currentWeapon && victim) {
        currentWeapon->Attack(controllerOwner, victim);
    }
}

// Does nothing when the current weapon is not a melee one, so a state that outlasts a change of
// weapon does no harm.
void SmartHumanoidWeaponController::MeleeWeaponAttack(int attackState) {
    if (const Ref<MeleeWeapon> melee = currentWeapon.As<MeleeWeapon>()) {
        melee->MeleeAttack(attackState);
    }
}

}  // namespace Game::Enemy
