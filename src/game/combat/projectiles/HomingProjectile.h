#pragma once

#include "game/combat/projectiles/Projectile.h"

namespace Game::Weapons {

/// A missile that swings out to a first point and then flies straight at a target or a place. Without either it is a
/// plain rocket. Its sphere collider starts switched off, so that it clears its launcher.
class HomingProjectile final : public Projectile {
public:
    static void Describe(Engine::TypeBuilder<HomingProjectile>& type);

    Engine::Vector3 FirstPoint;  ///< metres along its own axes at launch
    float Speed = 10.0f;         ///< metres a second

    using Projectile::Init;
    void Init(Engine::Ref<Character::HitEntity> owner, float explosionMaxDamage, float projectileDamage,
              Character::DamageType damageType, float damageReduction) override;

    /// It waits at the place until something touches it.
    void Init(Engine::Vector3 targetPosition, Engine::Ref<Character::HitEntity> owner, float explosionMaxDamage,
              float projectileDamage, Character::DamageType damageType, float damageReduction);

    /// When the target is lost, it bursts where that was last.
    void Init(Engine::Ref<Character::HitEntity> target, Engine::Ref<Character::HitEntity> owner,
              float explosionMaxDamage, float projectileDamage, Character::DamageType damageType,
              float damageReduction);

    void onHit() override;
    void DeInit() override;

protected:
    void OnPhysicsStep() override;
    void Strike(Engine::Ref<Character::HitEntity> victim, const Engine::Contact& contact) override;

private:
    enum class Leg { None, Plain, ToFirstPoint, ToTarget, ToPlace };

    void BeginLeg(Leg next);
    void FollowTarget();
    void Arm(bool isArmed);

    /// One step along the straight line from the leg's start; answers the distance that is left.
    float AdvanceTowards(Engine::Vector3 goal);

    Leg leg = Leg::None;
    float homingStep = 0.0f;  ///< metres flown on this leg
    Engine::Vector3 startPosition;
    Engine::Vector3 currentTargetPos;  ///< the first point in the world
    Engine::Vector3 endPosition;
    Engine::Ref<Character::HitEntity> currentTarget;
    bool haveTarget = false;
};

}  // namespace Game::Weapons
