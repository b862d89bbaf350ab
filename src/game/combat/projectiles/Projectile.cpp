/*
 * Carries the life of a pooled projectile: `Init` sets the owner and damage and opens it to
 * contacts, a contact passes through `Strike` to `onHit`, and `DeInit` cleans it and gives it
 * back. Subclasses replace single steps of this path. Because the same object flies again,
 * whatever `DeInit` leaves alone is carried into the next launch.
 */
#include "game/combat/projectiles/Projectile.h"

#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/HitEntity.h"
#include "game/combat/blasts/Explosion.h"
#include "game/core/pools/PoolManager.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

void Projectile::Describe(TypeBuilder<Projectile>& type) {
    type.Field("ExplosionPrefab", &Projectile::ExplosionPrefab);
    type.Field("Trail", &Projectile::Trail);
    type.Field("ExplosionRange", &Projectile::ExplosionRange);
    type.Field("ExplosionDamage", &Projectile::ExplosionDamage);
    type.Field("ExplosionForce", &Projectile::ExplosionForce);
    type.Field("ProjectileDamage", &Projectile::ProjectileDamage);
    type.Field("HitDamageType", &Projectile::HitDamageType);
    type.Field("DefenceIgnorance", &Projectile::DefenceIgnorance);
    type.State("currentOwner", &Projectile::currentOwner);
    type.Method("onHit", &Projectile::onHit);
}
REGISTER_CLASS(Projectile);

void Projectile::Init(Ref<HitEntity> owner) {
    // The full `Init` is virtual, so this short form also runs a subclass's own setup.
    Init(owner, 0.0f, Unchanged, DamageType::Explosion, 0.0f);
}

void Projectile::Init(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
                      float damageReduction) {
    currentOwner = owner;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    // `Unchanged` keeps the value in the field, which may come from an earlier launch: after one
    // with 50, it stays 50.
    if (explosionMaxDamage != Unchanged) {
        ExplosionDamage = explosionMaxDamage;
    }
    if (projectileDamage != Unchanged) {
        ProjectileDamage = projectileDamage;
    }
    isInFlight = true;
    SetTrailActive(true);
}

void Projectile::DeInit() {
    // Closed to contacts first and pooled last. The speeds are cleared so that the next launch
    // does not inherit them; a `RigidBody` is required.
    isInFlight = false;
    currentOwner = nullptr;
    SetTrailActive(false);
    const Ref<RigidBody> body = Find<RigidBody>();
    body->SetVelocity({});
    body->SetAngularVelocity({});
    PoolManager::Instance()->ReturnToPool(this);
}

void Projectile::SetTrailActive(bool isActive) {
    if (Trail) {
        // Cleared on both switches, or the trail could draw a streak from the old place to the new
        // one.
        Trail->Clear();
        Trail->SetEnabled(isActive);
    }
}

void Projectile::OnContactBegin(const Contact& contact) {
    // One flight can touch several things at once. After the first strike has ended it, the
    // remaining contacts are ignored.
    if (isInFlight) {
        Strike(contact.Other->Find<HitEntity>(), contact);
    }
}

void Projectile::Strike(Ref<HitEntity> victim, const Contact& contact) {
    if (victim) {
        // Damage comes before `onHit`, since ending the flight there clears the owner who is
        // credited.
        victim->OnHit(HitDamageType, currentOwner, ProjectileDamage, contact.Point(), -contact.Normal(),
                      DefenceIgnorance);
    }
    onHit();
}

// The caller still has to `Init` the explosion, and must take it before `DeInit`, while the
// projectile's position is its own.
Ref<Effects::Explosion> Projectile::TakeExplosion() const {
    return PoolManager::Instance()->GetFromPool<Effects::Explosion>(ExplosionPrefab, GetTransform().Position());
}

}  // namespace Game::Weapons
