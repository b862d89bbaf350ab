#pragma once

#include "game/combat/projectiles/Projectile.h"

namespace Engine {
class ParticleEmitter;
}

namespace Game::Weapons {

/// A rocket or grenade that physics carries. The hero's bursts as strongly as his stats say, and never on his own side.
class BallisticProjectile : public Projectile {
public:
    static void Describe(Engine::TypeBuilder<BallisticProjectile>& type);

    // Kept for templates; the flight uses neither.
    Engine::Ref<Engine::ParticleEmitter> DetachedTrail;
    float DetachedTrailLifeTime = 0.0f;

    using Projectile::Init;
    void Init(Engine::Ref<Character::HitEntity> owner, float explosionMaxDamage, float projectileDamage,
              Character::DamageType damageType, float damageReduction) override;
    void onHit() override;

protected:
    void Strike(Engine::Ref<Character::HitEntity> victim, const Engine::Contact& contact) override;

private:
    float finalExplosionDamage = 0.0f;
    float finalExplosionForce = 0.0f;
};

/// Leaves an `EffectArea` where it bursts. It spares nobody, and takes no notice of the hero's stats.
class EffectAreaProjectile final : public BallisticProjectile {
public:
    static void Describe(Engine::TypeBuilder<EffectAreaProjectile>& type);

    Engine::Ref<Engine::SceneObject> AreaEffectPrefab;
    float ReturnToPoolDelay = 5.0f;  ///< seconds for which the area stays after its effect has ended

    void onHit() override;

protected:
    void Strike(Engine::Ref<Character::HitEntity> victim, const Engine::Contact& contact) override;

private:
    Engine::Vector3 surfaceUp = Engine::Vector3::Up;
};

}  // namespace Game::Weapons
