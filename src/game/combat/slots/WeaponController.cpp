/*
 * Carries an attack from request to damage for the one weapon in the hand. The Attack overloads
 * store a request, an animator state later has InvokedAttack pass it to the weapon, and the
 * weapon's events come back here to play the sound, the flash and the camera kick, deal the damage
 * and refresh the ammo text. Draw swaps weapons and moves these event connections with them.
 * Initialization has to come first, since it finds the owner and the player on which the rest
 * depends.
 */
#include "game/combat/slots/WeaponController.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/app/UIGame.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/TurningEffects.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/combat/HeroAccess.h"
#include "game/combat/slots/WeaponManager.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/sound/BaseSoundController.h"
#include "game/shop/items/GameItemWeapon.h"
#include "game/shop/loadout/PlayerStoreProfile.h"

// The weapon in the hand. Choosing and equipping are in WeaponControllerSlots.cpp.

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

void WeaponController::Describe(TypeBuilder<WeaponController>& type) {
    type.Field("DebugLog", &WeaponController::DebugLog);
    type.Field("AudioSource", &WeaponController::AudioSource);
    type.Field("AmmoText", &WeaponController::AmmoText);
    type.Field("WeaponImage", &WeaponController::WeaponImage);
    type.Field("Weapons", &WeaponController::Weapons);
    type.Field("StartWeapon", &WeaponController::StartWeapon);
    type.Field("WeaponSet", &WeaponController::WeaponSet);
    type.State("currentSlotIndex", &WeaponController::currentSlotIndex);
    type.State("meleeWeaponDamageMultipler", &WeaponController::meleeWeaponDamageMultipler);
    type.Property("CurrentWeapon", &WeaponController::CurrentWeapon);
    type.Method("ActivateFists", &WeaponController::ActivateFists);
    type.Method("ChooseSlot", &WeaponController::ChooseSlot);
    type.Method("EquipWeapon", &WeaponController::EquipWeapon);
    type.Method("UnEquipWeapon", &WeaponController::UnEquipWeapon);
    type.Method("LockWeponSet", &WeaponController::LockWeponSet);
    type.Method("UnlockWeponSet", &WeaponController::UnlockWeponSet);
    type.Method("SwitchWeapon", &WeaponController::SwitchWeapon);
}
REGISTER_CLASS(WeaponController);

void WeaponController::Initialization() {
    playerProfile = Find<Shop::PlayerStoreProfile>();
    player = Find<Player>();
    Owner = Find<HitEntity>();
    if (!Owner) {
        Log::Error("Can't find owner!");
    }
    if (player && !AmmoText) {
        Log::Error("AmmoText is not set");
    }
    // Comes after the look-ups, because InitWeapon hands Owner to the weapon that it draws.
    ActivateFists();
    if (const Ref<BaseSoundController> sound = Find<BaseSoundController>()) {
        sound->IsInGameSound = true;
    }
    // A repeated call also drops a request that still waits, so that no later shooting state fires
    // at an old target.
    attackTargetParameters.AttackMethod = AttackMethod::None;
    if (const Ref<UI::UIGame> gameUi = UI::UIGame::Instance()) {
        gameUi->OnExitInMenu.ConnectOnce(this, &WeaponController::OnExitToMenu);
    }
}

void WeaponController::Deinitialization() {
    if (currentWeapon) {
        currentWeapon->DeInit();
    }
}

void WeaponController::OnExitToMenu() {
    // A controller that is not the manager's default one ignores the signal and leaves its weapon
    // as it is.
    if (PlayerManager::Instance()->DefaultWeaponController() == this) {
        Deinitialization();
    }
}

// The old weapon is shut down before the new one is set up: DeInitWeapon hides the ammo text, so
// the reverse order would hide the count that InitWeapon has just shown for a gun. A null weapon
// leaves the hand empty.
void WeaponController::Draw(Ref<Weapon> weapon) {
    DeInitWeapon(currentWeapon);
    currentWeapon = weapon;
    InitWeapon();
}

void WeaponController::InitWeapon() {
    if (!currentWeapon) {
        return;
    }
    Weapon& weapon = *currentWeapon;
    if (WeaponImage) {
        WeaponImage->Sprite = weapon.image;
    }
    weapon.GetObject().SetActive(true);
    weapon.SetWeaponOwner(Owner);
    weapon.Init();
    weapon.PerformAttackEvent.ConnectOnce(this, &WeaponController::OnAttackPerformed);
    weapon.InflictDamageEvent.ConnectOnce(this, &WeaponController::OnDamageInflicted);

    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    // A gun that spends energy has no bullets to show, so its text stays hidden and its ammo and
    // reload events are not connected here.
    const bool countsBullets = gun && gun->EnergyCost == 0.0f;
    ShowAmmoText(countsBullets);
    if (countsBullets) {
        gun->AmmoChangedEvent.ConnectOnce(this, &WeaponController::OnAmmoChanged);
        gun->RechargeStartedEvent.ConnectOnce(this, &WeaponController::OnRechargeStarted);
        UpdateAmmoText(gun);
    }
}

// The attack and damage events are cleared before DeInit, so nothing that it might raise through
// them reaches this controller. The object is switched off last. Null is accepted, as Draw passes
// whatever the hand held.
void WeaponController::DeInitWeapon(Ref<Weapon> weapon) {
    if (!weapon) {
        return;
    }
    weapon->PerformAttackEvent.Clear();
    weapon->InflictDamageEvent.Clear();
    weapon->DeInit();
    ShowAmmoText(false);
    weapon->GetObject().SetActive(false);
}

// Only the object is switched off. The weapon stays current with its events connected, so
// ShowWeapon can bring it back without InitWeapon.
void WeaponController::HideWeapon() {
    if (currentWeapon) {
        currentWeapon->GetObject().SetActive(false);
    }
}

void WeaponController::ShowWeapon() {
    if (currentWeapon) {
        currentWeapon->GetObject().SetActive(true);
    }
}

// Goes straight to the end of a reload. A gun with rounds left is not touched, nor is a melee
// weapon or an empty hand.
void WeaponController::CheckReloadOnWakeUp() {
    if (const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>(); gun && gun->IsCartridgeEmpty()) {
        gun->RechargeFinish();
    }
}

// The two stats travel differently. The damage multiplier is kept here and read at each hit, so a
// new value counts at once for whatever melee weapon is held; the attack speed is pushed into the
// copy in the melee slot. Without a player, or for a transformer, both stay as they were.
void WeaponController::UpdatePlayerStats() {
    if (!player || player->IsTransformer) {
        return;
    }
    meleeWeaponDamageMultipler = StatMultiplier(player, StatsList::MeleeWeaponDamage);
    // The rest, the fists among them, took the attack speed of the moment they were made.
    if (WeaponSet.Slots.HasIndex(MeleeSlotIndex)) {
        if (const Ref<MeleeWeapon> melee = WeaponSet.Slots[MeleeSlotIndex].WeaponInstance.As<MeleeWeapon>()) {
            melee->UpdateStats(player);
        }
    }
}

void WeaponController::ShowAmmoText(bool isShown) {
    if (AmmoText) {
        AmmoText->SetEnabled(isShown);
    }
}

void WeaponController::UpdateAmmoText() {
    UpdateAmmoText(currentWeapon.As<RangedWeapon>());
}

// A null gun is allowed, so callers may pass the result of a failed cast; the text then stays
// unchanged.
void WeaponController::UpdateAmmoText(Ref<RangedWeapon> rangedWeapon) {
    if (rangedWeapon && player && AmmoText) {
        AmmoText->SetText(rangedWeapon->AmmoCountText());
    }
}

// With an empty hand the call is ignored, and an earlier request stays in place. The same holds
// for the other two overloads.
void WeaponController::Attack() {
    if (currentWeapon) {
        attackTargetParameters.AttackMethod = AttackMethod::Attack;
    }
}

void WeaponController::Attack(Ref<HitEntity> victim) {
    if (currentWeapon) {
        attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
        attackTargetParameters.Victim = victim;
    }
}

// The direction is fixed at the time of the request; InvokedAttack does not work it out again when
// the animation fires.
void WeaponController::Attack(Vector3 direction) {
    if (currentWeapon) {
        attackTargetParameters.AttackMethod = AttackMethod::AttackByDirection;
        attackTargetParameters.Direction = direction;
    }
}

// The stored method picks the weapon's overload. The request is not cleared afterwards, so a
// second round of the shooting state without a new Attack call repeats the same attack. None is
// what Initialization leaves: a shooting state that runs before any request only logs an error.
void WeaponController::InvokedAttack() {
    if (!currentWeapon) {
        return;
    }
    switch (attackTargetParameters.AttackMethod) {
        case AttackMethod::Attack:
            return currentWeapon->Attack(Owner);
        case AttackMethod::AttackByDirection:
            return currentWeapon->Attack(Owner, attackTargetParameters.Direction);
        case AttackMethod::AttackEntity:
            return currentWeapon->Attack(Owner, attackTargetParameters.Victim);
        case AttackMethod::None:
            return Log::Error("Unsupported attack method!");
    }
}

// Takes no notice of the stored request: the animator's number alone tells the weapon which blow
// it is. With a gun or nothing in the hand it does nothing.
void WeaponController::MeleeWeaponAttack(int attackState) {
    if (const Ref<MeleeWeapon> melee = currentWeapon.As<MeleeWeapon>()) {
        melee->MeleeAttack(attackState);
    }
}

// The sound is for every weapon, the rest for guns only. The flash needs both a WeaponManager and
// a muzzle, and lacking either does not stop the camera kick.
void WeaponController::OnAttackPerformed(Ref<Weapon> weapon) {
    weapon->PlayAttackSound(AudioSource);
    const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
    if (!gun) {
        return;
    }
    if (WeaponManager::Instance() && gun->Muzzle) {
        WeaponManager::Instance()->StartShootSFX(gun->Muzzle, gun->ShotSfx);
    }
    // Only a controller with a Player beside it moves the camera.
    if (player) {
        const Ref<Cameras::FireKick> kick = Cameras::EffectManager::Instance()->Create<Cameras::FireKick>();
        kick->KickAngle = gun->FireKickPower;
        kick->Play();
    }
}

void WeaponController::OnDamageInflicted(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim,
                                         Vector3 hitPosition, Vector3 hitVector, float defenceReduction) {
    // The multiplier is for a player's melee weapon alone. With a multiplier of 1.5 and a Damage
    // of 20 the victim takes a hit of 30; a gun with the same Damage deals 20.
    const float multiplier = player && weapon->Archetype == WeaponArchetype::Melee ? meleeWeaponDamageMultipler : 1.0f;
    victim->OnHit(weapon->WeaponDamageType, owner, multiplier * weapon->Damage, hitPosition, hitVector,
                  defenceReduction);
}

void WeaponController::OnAmmoChanged(Ref<Weapon> weapon) {
    UpdateAmmoText(weapon.As<RangedWeapon>());
}

void WeaponController::OnRechargeStarted(Ref<Weapon> weapon) {
    // InitWeapon connects this event for guns only, so the cast needs no check.
    weapon.As<RangedWeapon>()->PlayRechargeSound(AudioSource);
}

}  // namespace Game::Weapons
