#pragma once

#include "game/character/damage/HitEntity.h"

namespace Game::Character {

/// Stands on a collider below an entity and takes hits in its name. It mirrors that entity's faction, death and aim
/// point, so that whoever meets the collider sees friend or foe.
class BodyPartDamageReciever : public HitEntity {
public:
    static void Describe(Engine::TypeBuilder<BodyPartDamageReciever>& type);

    /// The entity that a body part stands for; any other entity, or none, as it is.
    static Engine::Ref<HitEntity> WholeOf(Engine::Ref<HitEntity> entity);

    Engine::Ref<HitEntity> RerouteEntity;  ///< when unset, the nearest entity above that is no body part

    void OnHit(DamageType damageType, Engine::Ref<HitEntity> owner, float damage, Engine::Vector3 hitPosition,
               Engine::Vector3 hitVector, float defenceReduction = 0.0f) override;
    void Die(Engine::Ref<HitEntity> lastHitOwner = nullptr) override;

protected:
    void OnEnable() override { Mirror(); }
    void OnPhysicsStep() override { Mirror(); }

private:
    void Mirror();
    Engine::Ref<HitEntity> FindWhole() const;
};

}  // namespace Game::Character
