#pragma once

#include "game/npc/status/BaseStatusNPC.h"

namespace Game::Character {
class CharacterWaterSensor;
}

namespace Game::Enemy {

class RagdollWakeUper;

/// The status of a person who drowns, falls as a ragdoll, and whom it is a crime to harm.
class HumanoidStatusNPC final : public BaseStatusNPC {
public:
    static void Describe(Engine::TypeBuilder<HumanoidStatusNPC>& type);

    static constexpr float DeductedHpForDrowning = 12.0f;  ///< at each report of the water sensor
    static constexpr float VelocityTreshold = 30.0f;       ///< more damage than this throws a body no further
    static constexpr float VelocityReduction = 5.0f;       ///< damage for each m/s of that throw
    static constexpr const char* HipsPath = "metarig/hips";

    Engine::Ref<Character::CharacterWaterSensor> WaterSensor;
    bool Ragdollable = true;                              ///< whether collisions knock him down
    Engine::Ref<Engine::SceneObject> Ragdoll;             ///< a template
    float RagdollDestroyTime = 0.0f;                      ///< seconds for which a corpse stays; 0 is for ever
    Engine::Ref<Enemy::RagdollWakeUper> RagdollWakeUper;  ///< a template; without it he never gets up
    bool IsTransformer = false;                           ///< keeps his own ragdoll however he dies
    float LastWaterHeight = 0.0f;

    void Init() override;
    void DeInit() override;

    void OnHit(Character::DamageType damageType, Engine::Ref<Character::HitEntity> owner, float damage,
               Engine::Vector3 hitPos, Engine::Vector3 hitVector, float defenceReduction) override;
    void OnDie() override;
    void Drowning(float waterHeight, float damageMultiplier) override;

    /// Switches him off and puts a ragdoll in his place. The ragdoll is none when he has no template or lies already.
    void ReplaceOnRagdoll(bool canWakeUp);
    void ReplaceOnRagdoll(bool canWakeUp, Engine::Vector3 force);  ///< with an impulse on the hips
    void ReplaceOnRagdoll(float remainingHealth, Engine::Ref<Engine::SceneObject>& ragdoll);
    void ReplaceOnRagdoll(bool canWakeUp, Engine::Ref<Engine::SceneObject>& ragdoll);

    /// None while he is on his feet.
    Engine::Ref<Engine::Transform> GetRagdollHips() const;

protected:
    void OnCollisionSpecific(const Engine::Contact* contact) override;

private:
    void TakeRagdoll(bool canWakeUp);
    void AttachWakeUper();
    void LeaveAsCorpse();

    Engine::Ref<Engine::SceneObject> currentRagdoll;
    Engine::Ref<Enemy::RagdollWakeUper> currentWakeUper;
};

}  // namespace Game::Enemy
