#pragma once

#include "game/character/damage/HitEntity.h"

namespace Engine {
class RigidBody;
}

namespace Game::Enemy {

class RagdollStatus;

/// Sits on a main bone of a living ragdoll, and hands hits and hard impacts on to its status.
class RagdollDamageReciever final : public Character::HitEntity {
public:
    static void Describe(Engine::TypeBuilder<RagdollDamageReciever>& type);

    static constexpr float OnCollisionKnockingTreshold = 6.0f;  ///< m/s; a softer impact does not hurt
    static constexpr float MaxVelocityCounter = 15.0f;          ///< more damage than this pushes no harder
    static constexpr float AppliedForceReducer = 20.0f;         ///< damage for each m/s of that push

    Engine::Ref<RagdollStatus> RdStatus;
    Engine::Ref<Engine::SceneObject> RecieverSensor;  ///< the pooled `BoneSource`, on the chest
    Engine::Ref<Engine::Transform> rootParent;        ///< the top of the ragdoll
    float DamageMultiplier = 1.0f;

    Engine::Ref<Engine::RigidBody> BodyPartRigidbody() const;

    /// The bone's speed in m/s.
    float Magnitude() const;

    void OnHit(Character::DamageType damageType, Engine::Ref<Character::HitEntity> owner, float damage,
               Engine::Vector3 hitPos, Engine::Vector3 hitVector, float defenceReduction) override;
    void OnDie() override {}
    void DeInit();

protected:
    void OnStart() override;
    void OnContactBegin(const Engine::Contact& contact) override;

private:
    bool IsHurtBy(const Engine::Collider& other) const;
};

}  // namespace Game::Enemy
