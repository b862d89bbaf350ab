#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/character/damage/DamageType.h"

namespace Engine {
class RigidBody;
class SoundClip;
}  // namespace Engine

namespace Game::Character {
class HitEntity;
}

namespace Game::Effects {

/// How much of a blast's force each kind of thing takes.
struct ForceMultipliers {
    static void Describe(Engine::TypeBuilder<ForceMultipliers>& type);

    float none = 1.0f;
    float car = 1.0f;
    float motorcycle = 1.0f;
    float human = 5.0f;
    float ragdoll = 1.0f;  ///< for each of its bones
    float PDO = 1.0f;      ///< street props
    float hevyVehicle = 1.0f;
};

/// A blast. Damage and push fall evenly from the centre to nothing at the edge. It lives for one call:
///
///     PoolManager::Instance()->GetFromPool<Explosion>(ExplosionPrefab, position)->Init(initiator);
///
/// What `Init` is given stays on the pooled copy, so each use has a template of its own.
class Explosion final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Explosion>& type);

    static constexpr float MinMassToBeExploded = 4.5f;  ///< kg; lighter bodies are not pushed

    /// Left alone, with everything below them.
    using IgnoredObjects = Engine::List<Engine::Ref<Engine::SceneObject>>;

    Engine::LayerMask AffectedLayerMask;
    Engine::LayerMask ExplosionBlockerLayerMask;  ///< what shields
    Engine::Ref<Engine::SceneObject> ExplosionFxPrefab;
    Engine::Ref<Engine::SoundClip> Sound;  ///< when unset, one of the explosion sounds
    float ExplosionRange = 10.0f;          ///< metres
    float MaxDamage = 100.0f;
    Character::DamageType DamageType = Character::DamageType::Explosion;
    float MinDamageToReplaceHumanOnRagdoll = 10.0f;
    bool ChangeHumanOnRagdoll = false;  ///< it fells people, and throws the fallen and vehicles
    float MaxForce = 1000.0f;           ///< N·s
    Effects::ForceMultipliers ForceMultipliers;

    void Init(Engine::Ref<Character::HitEntity> initiator, const IgnoredObjects& ignored = {});
    void Init(Engine::Ref<Character::HitEntity> initiator, float maxDamage, float range,
              const IgnoredObjects& ignored = {});
    void Init(Engine::Ref<Character::HitEntity> initiator, float maxDamage, float range, float force,
              const IgnoredObjects& ignored = {});

private:
    /// The blast as it arrives at one collider.
    struct Wave {
        Engine::Vector3 Point;
        Engine::Vector3 Direction;
        float Force = 0.0f;
        float Damage = 0.0f;

        Engine::Vector3 Push(float multiplier) const { return Direction * Force * multiplier; }
    };

    void Process(const IgnoredObjects& ignored);
    void Strike(Engine::SceneObject& target, const Wave& wave);
    void StrikeEntity(Engine::Ref<Character::HitEntity> entity, const Wave& wave);
    static Engine::Ref<Character::HitEntity> VictimOf(Engine::Ref<Character::HitEntity> entity);
    void Throw(Engine::Ref<Character::HitEntity> entity, const Wave& wave) const;
    void ThrowVehicle(Engine::Ref<Character::HitEntity> status, const Wave& wave) const;
    void Push(Engine::Ref<Engine::RigidBody> body, const Wave& wave, Engine::Vector3 force,
              Engine::Vector3 torque = {}) const;
    Wave WaveAt(const Engine::Collider& collider) const;
    bool IsShielded(const Wave& wave) const;

    Engine::Ref<Character::HitEntity> explosionInitiator;
    Engine::List<Engine::Ref<Character::HitEntity>> explodedEntities;
};

}  // namespace Game::Effects
