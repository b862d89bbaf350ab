/*
 * Gives a boss his health and defence from a config, regenerates him while he lives and notes who
 * attacked him last. `Setup` has to run first, as it fills in the health that `GetHpStatus`
 * divides by.
 */
#include "game/mission/boss/BossHitEntity.h"

#include "engine/scene/Essentials.h"
#include "game/character/progress/CharacterStat.h"

using namespace Engine;

namespace Game::Mission::Boss {

void HitEntityConfig::Describe(TypeBuilder<HitEntityConfig>& type) {
    type.Field("m_BaseHp", &HitEntityConfig::m_BaseHp);
    type.Field("m_BaseHpRegen", &HitEntityConfig::m_BaseHpRegen);
    type.Field("m_BaseDefence", &HitEntityConfig::m_BaseDefence);
}
REGISTER_CLASS(HitEntityConfig);

void BossHitEntity::Describe(TypeBuilder<BossHitEntity>& type) {
    type.Inherits<Character::HitEntity>();
    type.Field("m_DieEvent", &BossHitEntity::m_DieEvent);
    type.State("m_LastHitTime", &BossHitEntity::m_LastHitTime);
}
REGISTER_CLASS(BossHitEntity);

void BossHitEntity::Setup(const HitEntityConfig& config) {
    Health->Max = config.m_BaseHp;
    Health->RegenPerSecond = config.m_BaseHpRegen;
    // A copy of his own, so that a change to this boss's defence leaves the config as it was.
    Defence = std::make_shared<Character::Defence>(config.m_BaseDefence);
    Initialization();
    // `OnDisable` drops this connection and only `Setup` makes it.
    DiedEvent.Connect(this, [this] { m_DieEvent.Emit(); });
}

void BossHitEntity::OnPhysicsStep() {
    if (!Dead) {
        Health->DoFixedUpdate();
    }
}

void BossHitEntity::OnHit(Character::DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPosition,
                          Vector3 hitVector, float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPosition, hitVector, defenceReduction);
    // Damage without an owner still counts, but has no position to remember, so the last known
    // attacker stays.
    if (owner) {
        m_ChaserPosition = owner->GetTransform().Position();
        m_LastHitTime = Time::Now();
    }
}

float BossHitEntity::GetHpStatus() const {
    // 250 left of 1000 gives 0.25.
    return Health->Current / Health->Max;
}

}  // namespace Game::Mission::Boss
