#pragma once

#include "engine/scene/DataAsset.h"
#include "game/character/damage/HitEntity.h"

namespace Game::Mission::Boss {

/// How tough a boss is.
class HitEntityConfig final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<HitEntityConfig>& type);

    float m_BaseHp = 1000.0f;
    float m_BaseHpRegen = 0.0f;  ///< a second
    Character::Defence m_BaseDefence;
};

/// A boss's body. It remembers when and from where it was last attacked.
class BossHitEntity final : public Character::HitEntity {
public:
    static void Describe(Engine::TypeBuilder<BossHitEntity>& type);

    Engine::Signal<> m_DieEvent;

    Engine::Vector3 m_ChaserPosition;
    float m_LastHitTime = -Engine::Math::Infinity;  ///< game seconds

    void Setup(const HitEntityConfig& config);
    void OnHit(Character::DamageType damageType, Engine::Ref<HitEntity> owner, float damage,
               Engine::Vector3 hitPosition, Engine::Vector3 hitVector, float defenceReduction = 0.0f) override;

    /// The share of the health that is left.
    float GetHpStatus() const;

protected:
    void OnPhysicsStep() override;
    void OnDisable() override { DiedEvent.DisconnectAll(this); }
};

}  // namespace Game::Mission::Boss
