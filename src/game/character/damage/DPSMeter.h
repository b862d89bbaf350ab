#pragma once

#include "game/character/damage/HitEntity.h"

namespace Game::Character {

/// A dummy for tuning weapons. From its first hit on, it logs the damage of every window of time.
class DPSMeter final : public HitEntity {
public:
    static void Describe(Engine::TypeBuilder<DPSMeter>& type);

    float time = 10.0f;  ///< seconds of a window

    void OnHit(DamageType damageType, Engine::Ref<HitEntity> owner, float damage, Engine::Vector3 hitPosition,
               Engine::Vector3 hitVector, float defenceReduction = 0.0f) override;

protected:
    void OnPhysicsStep() override;

private:
    float curDmg = 0.0f;
    float timer = 0.0f;
    bool TimerStarted = false;
};

}  // namespace Game::Character
