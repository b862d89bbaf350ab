/*
 * Weapons come out of a pool through Mount, which ties their events to this object, and go back
 * through DeInit, which unties them. In between, a derived controller passes a direction to Fire;
 * the weapon then reports back through its events, and the handlers here add sound, muzzle flash
 * and damage. Aiming and firing both ask Gunner who shoots, and that reads the vehicle. This code
 * only clears that reference, so a derived class has to set it before either call.
 */
#include "game/vehicle/parts/VehicleGuns.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/slots/WeaponManager.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/status/DriverStatus.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/parts/Attachment.h"

using namespace Engine;

namespace Game::Vehicle {

using Character::HitEntity;
using Weapons::RangedWeapon;
using Weapons::Weapon;

void VehicleGuns::Describe(TypeBuilder<VehicleGuns>& type) {
    type.Field("AudioSource", &VehicleGuns::AudioSource);
}

Ref<VehicleGuns> AttachGuns(Ref<SceneObject> prefab, Transform& vehicle) {
    const Ref<VehicleGuns> guns = AttachFromPool(prefab, vehicle)->Find<VehicleGuns>();
    // DeInit is virtual, so the hook runs the derived controller's own clean-up before the pool
    // takes the object back.
    PoolManager::Instance()->AddBeforeReturnEvent(guns, guns.Get(), [guns](SceneObject&) { guns->DeInit(); });
    return guns;
}

// The prefab must carry a RangedWeapon, as the result is used at once. The gun is initialised
// before its owner and events are set, and it joins the list so that DeInit can find it.
VehicleGuns::Gun VehicleGuns::Mount(Ref<SceneObject> prefab, Transform& point, Ref<HitEntity> owner) {
    const Gun gun = AttachFromPool(prefab, point)->Find<RangedWeapon>();
    gun->Init();
    gun->SetWeaponOwner(owner);
    gun->SetScatterCalculateFromMuzzle();
    gun->PerformAttackEvent.Connect(this, &VehicleGuns::OnShot);
    gun->RechargeStartedEvent.Connect(this, &VehicleGuns::OnReloadStarted);
    gun->InflictDamageEvent.Connect(this, &VehicleGuns::OnBulletHit);
    guns.push_back(gun);
    return gun;
}

// Events are cut before a gun is returned, or its next user's shots would still be heard here. A
// second call finds an empty list and leaves the muzzle flash alone.
void VehicleGuns::DeInit() {
    for (Gun& gun : guns) {
        gun->PerformAttackEvent.DisconnectAll(this);
        gun->RechargeStartedEvent.DisconnectAll(this);
        gun->InflictDamageEvent.DisconnectAll(this);
        gun->DeInit();
        DetachToPool(gun);
    }
    // The scene's one muzzle flash may hang on a gun that has just been switched off.
    if (!guns.empty()) {
        Weapons::WeaponManager::Instance()->ResetShootSFX();
    }
    guns.clear();
    vehicle = nullptr;
}

// A controller on the vehicle means that the player drives. Otherwise the answer is the current
// driver.
Ref<HitEntity> VehicleGuns::Gunner() const {
    if (vehicle->controller) {
        return Character::PlayerInteractionsManager::Instance()->Player();
    }
    return vehicle->CurrentDriver;
}

const Weapons::CastResult& VehicleGuns::AimFromCamera(Gun gun) const {
    return Weapons::TargetManager::Instance()->ShootFromCamera(Gunner(), gun->ScatterVector(), gun);
}

// An empty gun spends the call on starting its reload, so no shot follows until a later call finds
// it loaded and no longer recharging.
void VehicleGuns::Fire(Gun gun, Vector3 direction) const {
    if (gun->IsRecharging) {
        return;
    }
    if (gun->IsCartridgeEmpty()) {
        gun->RechargeCall();
    } else {
        gun->Attack(Gunner(), direction);
    }
}

void VehicleGuns::OnShot(Ref<Weapon> weapon) {
    const RangedWeapon& gun = *weapon.As<RangedWeapon>();
    gun.PlayAttackSound(AudioSource);
    Weapons::WeaponManager::Instance()->StartShootSFX(gun.Muzzle, gun.ShotSfx);
}

void VehicleGuns::OnReloadStarted(Ref<Weapon> weapon) {
    weapon.As<RangedWeapon>()->PlayRechargeSound(AudioSource);
}

// A bullet that meets something other than a HitEntity arrives without a victim and does no damage
// here.
void VehicleGuns::OnBulletHit(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vector3 point,
                              Vector3 direction, float defenceReduction) {
    if (victim) {
        victim->OnHit(Character::DamageType::Bullet, owner, weapon->Damage, point, direction, defenceReduction);
    }
}

}  // namespace Game::Vehicle
