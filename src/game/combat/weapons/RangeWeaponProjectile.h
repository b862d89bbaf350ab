#pragma once

#include "game/combat/weapons/RangedWeapon.h"

namespace Engine {
class RigidBody;
}

namespace Game::Weapons {

/// A gun that launches pooled projectiles.
class RangeWeaponProjectile final : public RangedWeapon {
public:
    static void Describe(Engine::TypeBuilder<RangeWeaponProjectile>& type);

    static constexpr float MinDistanceForShoot = 1.0f;  ///< metres; at anything nearer the shot bursts at once

    Engine::Ref<Engine::SceneObject> Projectile;   ///< a template
    float ProjectileSpeedRate = 50.0f;             ///< metres a second
    float CurveRate = 0.0f;                        ///< the share of that speed which is added upwards
    Engine::Ref<Engine::RigidBody> BaseRigidbody;  ///< the carrier, whose velocity the projectile keeps

    using RangedWeapon::Attack;
    void Attack(Engine::Ref<Character::HitEntity> owner) override;
    void Attack(Engine::Ref<Character::HitEntity> owner, Engine::Vector3 direction) override;

    /// The template must be a `HomingProjectile`.
    void HomingAttack(Engine::Ref<Character::HitEntity> owner, Engine::Vector3 targetPosition);
    void HomingAttack(Engine::Ref<Character::HitEntity> owner, Engine::Ref<Character::HitEntity> target);

private:
    Engine::Ref<Engine::SceneObject> TakeProjectile() const;
    void Launch(Engine::Ref<Character::HitEntity> owner, Engine::Vector3 direction) const;
    void BurstAtOnce(Engine::Ref<Character::HitEntity> owner, Engine::Ref<Character::HitEntity> victim,
                     Engine::Vector3 point, Engine::Vector3 direction) const;
};

}  // namespace Game::Weapons
