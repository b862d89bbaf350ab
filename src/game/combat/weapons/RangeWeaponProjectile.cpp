/*
 * Fires pooled projectiles where its base class fires rays. A shot first has to pass
 * PrepareAttack; then it is launched from the muzzle, handed to a homing projectile, or burst on
 * the spot when the target is too close. Aiming by camera ends in the same Launch as aiming by
 * direction. After the shot the alarm is raised, with the victim named only when homing on an
 * entity.
 */
#include "game/combat/weapons/RangeWeaponProjectile.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/HitEntity.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/blasts/Explosion.h"
#include "game/combat/projectiles/HomingProjectile.h"
#include "game/core/pools/PoolManager.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

void RangeWeaponProjectile::Describe(TypeBuilder<RangeWeaponProjectile>& type) {
    type.Inherits<RangedWeapon>();
    type.Field("Projectile", &RangeWeaponProjectile::Projectile);
    type.Field("ProjectileSpeedRate", &RangeWeaponProjectile::ProjectileSpeedRate);
    type.Field("CurveRate", &RangeWeaponProjectile::CurveRate);
    type.Field("BaseRigidbody", &RangeWeaponProjectile::BaseRigidbody);
}
REGISTER_CLASS(RangeWeaponProjectile);

void RangeWeaponProjectile::Attack(Ref<HitEntity> owner) {
    constexpr float SkyAimDistance = 100.0f;
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!PrepareAttack() || !aiming) {
        return;
    }
    Vector3 direction;
    const CastResult result = aiming->ShootFromCamera(owner, ScatterVector(), direction, AttackDistance, this);
    // A ray that meets nothing has no hit position, so a point 100 m along it from the camera
    // stands in for one.
    const Vector3 aimPoint = result.TargetObject
                                 ? result.HitPosition
                                 : aiming->Camera->GetTransform().Position() + direction * SkyAimDistance;
    if (result.RayLength < MinDistanceForShoot) {
        BurstAtOnce(owner, result.HitEntity, aimPoint, direction);
    } else {
        const Vector3 toAimPoint = aimPoint - Muzzle->Position();
        // The camera and the muzzle are in different places, so the shot flies from the muzzle to
        // the point under the aim instead of parallel to the camera's ray. If that point lies
        // behind the muzzle, the dot product is negative, and the camera's direction is used so
        // that the shot does not fly backwards.
        Launch(owner, Vector3::Dot(toAimPoint, Muzzle->Forward()) < 0.0f ? direction : toAimPoint);
    }
    OnShootAlarm(nullptr);
}

void RangeWeaponProjectile::Attack(Ref<HitEntity> owner, Vector3 direction) {
    if (PrepareAttack()) {
        Launch(owner, direction);
        OnShootAlarm(nullptr);
    }
}

void RangeWeaponProjectile::HomingAttack(Ref<HitEntity> owner, Vector3 targetPosition) {
    if (PrepareAttack()) {
        TakeProjectile()->Find<HomingProjectile>()->Init(targetPosition, owner, Weapons::Projectile::Unchanged, Damage,
                                                         WeaponDamageType, DefenceIgnorence);
        OnShootAlarm(nullptr);
    }
}

void RangeWeaponProjectile::HomingAttack(Ref<HitEntity> owner, Ref<HitEntity> target) {
    if (PrepareAttack() && target != owner) {
        TakeProjectile()->Find<HomingProjectile>()->Init(target, owner, Weapons::Projectile::Unchanged, Damage,
                                                         WeaponDamageType, DefenceIgnorence);
        OnShootAlarm(target);
    }
}

// The object comes from a pool, so each caller has to call Init on it with the owner and damage of
// this shot.
Ref<SceneObject> RangeWeaponProjectile::TakeProjectile() const {
    return PoolManager::Instance()->GetFromPool(Projectile, Muzzle->Position(), Muzzle->Rotation());
}

void RangeWeaponProjectile::Launch(Ref<HitEntity> owner, Vector3 direction) const {
    const Vector3 carrierVelocity = BaseRigidbody ? BaseRigidbody->Velocity() : Vector3::Zero;
    // Normalizing makes the speed independent of how far away the aim point is. The upward part
    // comes on top: at a rate of 50 and a curve of 0.1, a level shot gets 50 m/s forward and 5 m/s
    // up.
    const Vector3 ownVelocity = ProjectileSpeedRate * (direction.Normalized() + Vector3::Up * CurveRate);
    const Ref<SceneObject> shot = TakeProjectile();
    // As a velocity change the sum is applied regardless of the projectile's mass, and a shot from
    // a moving carrier keeps the carrier's motion.
    shot->Find<RigidBody>()->AddForce(carrierVelocity + ownVelocity, ForceMode::VelocityChange);
    shot->Find<Weapons::Projectile>()->Init(owner, Weapons::Projectile::Unchanged, Damage, WeaponDamageType,
                                            DefenceIgnorence);
}

void RangeWeaponProjectile::BurstAtOnce(Ref<HitEntity> owner, Ref<HitEntity> victim, Vector3 point,
                                        Vector3 direction) const {
    // Only the template is read for the damage and the explosion; no projectile is taken from the
    // pool, since none has to fly.
    const Ref<Weapons::Projectile> charge = Projectile->Find<Weapons::Projectile>();
    if (!charge) {
        return;
    }
    // There is no victim when the ray stopped at something that is not an entity. The explosion
    // still follows, and a victim gets the direct hit before it.
    if (victim) {
        victim->OnHit(charge->HitDamageType, owner, charge->ProjectileDamage, point, direction);
    }
    PoolManager::Instance()
        ->GetFromPool<Effects::Explosion>(charge->ExplosionPrefab, point)
        ->Init(owner, charge->ExplosionDamage, charge->ExplosionRange, charge->ExplosionForce);
}

}  // namespace Game::Weapons
