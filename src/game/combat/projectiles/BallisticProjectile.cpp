/*
 * Holds two projectiles that add their own bursts to the base flight and contact handling. A
 * contact reaches `Strike`, which decides whether it counts, and `onHit` then takes an explosion
 * from the pool and returns the projectile. The first kind scales its burst by the owner's stats
 * and spares its own side; the second also leaves an effect area behind.
 */
#include "game/combat/projectiles/BallisticProjectile.h"

#include "engine/effects/ParticleEmitter.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/HitEntity.h"
#include "game/combat/HeroAccess.h"
#include "game/combat/blasts/EffectArea.h"
#include "game/combat/blasts/Explosion.h"
#include "game/core/pools/PoolManager.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

void BallisticProjectile::Describe(TypeBuilder<BallisticProjectile>& type) {
    type.Inherits<Projectile>();
    type.Field("DetachedTrail", &BallisticProjectile::DetachedTrail);
    type.Field("DetachedTrailLifeTime", &BallisticProjectile::DetachedTrailLifeTime);
}
REGISTER_CLASS(BallisticProjectile);

void BallisticProjectile::Init(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                               DamageType damageType, float damageReduction) {
    Projectile::Init(owner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    // The base call comes first because it may replace `ExplosionDamage`. The products go into
    // fields of their own, so a reused projectile does not multiply them twice: 100 with a
    // multiplier of 1.5 gives 150 on every launch.
    finalExplosionDamage = ExplosionDamage * StatMultiplier(owner, StatsList::ExplosionDamageMult);
    finalExplosionForce = ExplosionForce * StatMultiplier(owner, StatsList::ExplosionForceMult);
}

void BallisticProjectile::Strike(Ref<HitEntity> victim, const Contact& contact) {
    const auto isOnHerosSide = [](Ref<HitEntity> entity) {
        return entity && entity->Faction == Factions::Faction::Player;
    };
    // When both are on the hero's side there is neither damage nor a burst, and the projectile
    // stays in flight. Scenery has no `HitEntity`, so it still sets off the burst.
    if (!isOnHerosSide(victim) || !isOnHerosSide(currentOwner)) {
        Projectile::Strike(victim, contact);
    }
}

void BallisticProjectile::onHit() {
    // The explosion must be set up before `DeInit`, which clears `currentOwner`.
    TakeExplosion()->Init(currentOwner, finalExplosionDamage, ExplosionRange, finalExplosionForce);
    DeInit();
}

void EffectAreaProjectile::Describe(TypeBuilder<EffectAreaProjectile>& type) {
    type.Inherits<BallisticProjectile>();
    type.Field("AreaEffectPrefab", &EffectAreaProjectile::AreaEffectPrefab);
    type.Field("ReturnToPoolDelay", &EffectAreaProjectile::ReturnToPoolDelay);
}
REGISTER_CLASS(EffectAreaProjectile);

void EffectAreaProjectile::Strike(Ref<HitEntity> victim, const Contact& contact) {
    // Stored before the base call, because that call runs `onHit`, which reads it.
    surfaceUp = contact.Normal();
    // This kind strikes whatever it touches, with no test of the two sides' factions.
    Projectile::Strike(victim, contact);  // NOLINT(bugprone-parent-virtual-call)
}

void EffectAreaProjectile::onHit() {
    TakeExplosion()->Init(currentOwner, ExplosionDamage, ExplosionRange);

    const Ref<PoolManager> pools = PoolManager::Instance();
    const Vector3 position = GetTransform().Position();
    const auto area = pools->GetFromPool<Effects::EffectArea>(AreaEffectPrefab, position,
                                                              Quaternion::LookRotation(-position, surfaceUp));
    area->Activate(currentOwner);
    // The delay counts from now, so it includes the effect itself: an effect of 10 seconds and a
    // delay of 5 return the area after 15.
    pools->ReturnToPoolWithDelay(area, ReturnToPoolDelay + area->EffectDuration);
    DeInit();
}

}  // namespace Game::Weapons
