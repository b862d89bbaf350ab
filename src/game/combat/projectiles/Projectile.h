#pragma once

#include "engine/scene/Component.h"
#include "game/character/damage/DamageType.h"

namespace Engine {
class TrailRenderer;
}

namespace Game::Character {
class HitEntity;
}

namespace Game::Effects {
class Explosion;
}

namespace Game::Weapons {

/// A pooled body that a gun launches. It hurts what it touches, bursts once and goes back to its pool.
/// It has no lifetime: the walls of the world end every flight.
class Projectile : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Projectile>& type);

    /// In place of a damage: keep the template's.
    static constexpr float Unchanged = -1.0f;

    Engine::Ref<Engine::SceneObject> ExplosionPrefab;
    Engine::Ref<Engine::TrailRenderer> Trail;  ///< optional
    float ExplosionRange = 0.0f;               ///< metres
    float ExplosionDamage = 0.0f;              ///< at the centre
    float ExplosionForce = 0.0f;               ///< N·s at the centre
    float ProjectileDamage = 0.0f;             ///< to what it touches
    Character::DamageType HitDamageType = Character::DamageType::Explosion;
    float DefenceIgnorance = 0.0f;

    /// Begins a flight whose blast does no damage.
    void Init(Engine::Ref<Character::HitEntity> owner);

    virtual void Init(Engine::Ref<Character::HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                      Character::DamageType damageType, float damageReduction);

    /// Bursts now.
    virtual void onHit() = 0;

    /// Ends the flight and goes back to the pool.
    virtual void DeInit();

    void SetTrailActive(bool isActive);

protected:
    void OnContactBegin(const Engine::Contact& contact) final;

    /// The first touch of a flight, with the entity that was touched, if any.
    virtual void Strike(Engine::Ref<Character::HitEntity> victim, const Engine::Contact& contact);

    Engine::Ref<Effects::Explosion> TakeExplosion() const;

    Engine::Ref<Character::HitEntity> currentOwner;

private:
    bool isInFlight = false;
};

}  // namespace Game::Weapons
