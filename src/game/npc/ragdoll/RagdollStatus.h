#pragma once

#include "game/character/damage/HitEntity.h"

namespace Engine {
class RigidBody;
}
namespace Game::Character {
class CharacterWaterSensor;
}

namespace Game::Enemy {

class RagdollDamageReciever;
class RagdollWakeUper;

/// Stands in for somebody who has been knocked down: it takes his damage, hands on his death, and watches for the
/// body to come to rest. It shares its object with the `RagdollWakeUper`.
class RagdollStatus final : public Character::HitEntity {
public:
    static void Describe(Engine::TypeBuilder<RagdollStatus>& type);

    static constexpr float CanNotWakeUpSpeedPlayer = 0.3f;      ///< m/s of the fastest bone
    static constexpr float CanNotWakeUpSpeedNpc = 0.1f;         ///< the same
    static constexpr float BeginCheckWakeUpAbilityTime = 1.0f;  ///< seconds
    static constexpr float CheckWakeUpAbilityPeriod = 1.0f;     ///< seconds
    static constexpr float HeadDamageMultiplier = 5.0f;
    static constexpr float DefaultDamageMultiplier = 1.0f;
    static constexpr float ToSpecificBodyForceCounter = 1.5f;  ///< factor on the push for the bone that was hit

    Engine::Ref<RagdollWakeUper> wakeUper;
    Engine::Ref<Engine::SceneObject> BoneSource;  ///< a template, hung on the chest for sensors to find
    Engine::Ref<Character::CharacterWaterSensor> WaterSensor;

    void Init(float maxHealth, float currentHealth, std::shared_ptr<Character::Defence> defence,
              Engine::Ref<Engine::SceneObject> rootObject, Factions::Faction faction);
    void DeInit();

    /// Starts watching for rest.
    void CheckWakeUpAbility();

    /// Changes the velocity of every bone.
    void ApplyForce(Engine::Ref<Engine::RigidBody> hitBodyPart, Engine::Vector3 force);

    void OnHit(Character::DamageType damageType, Engine::Ref<Character::HitEntity> owner, float damage,
               Engine::Vector3 hitPos, Engine::Vector3 hitVector, float defenceReduction) override;
    void OnDie() override;

    /// A ragdoll in deep water dies at once.
    void Drowning(float waterHeight, float damageMultiplier) override;

private:
    void AddReciever(Engine::SceneObject& bone);
    bool IsAtRest() const;
    Engine::Routine WatchForRest();

    Engine::List<Engine::Ref<RagdollDamageReciever>> damageRecievers;
    float canNotWakeUpSpeed = CanNotWakeUpSpeedNpc;
    Engine::Ref<Engine::SceneObject> mainRootObject;
    Engine::List<Engine::Ref<Engine::RigidBody>> rigidbodies;
};

}  // namespace Game::Enemy
