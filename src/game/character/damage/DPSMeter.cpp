/*
 * Sums the damage of hits and, once a window has run out in physics steps, logs the total and its
 * rate.
 */
#include "game/character/damage/DPSMeter.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Character {

void DPSMeter::Describe(TypeBuilder<DPSMeter>& type) {
    type.Inherits<HitEntity>();
    type.Field("time", &DPSMeter::time);
    type.State("curDmg", &DPSMeter::curDmg);
}
REGISTER_CLASS(DPSMeter);

// The base is not called, so hits cost no health.
void DPSMeter::OnHit(DamageType, Ref<HitEntity>, float damage, Vector3, Vector3, float) {
    curDmg += damage;
    TimerStarted = true;
}

void DPSMeter::OnPhysicsStep() {
    if (!TimerStarted) {
        return;
    }
    if (timer < time) {
        timer += Time::PhysicsStep;
        return;
    }
    Log::Info("Total damage: {} DPS: {}", curDmg, curDmg / time);
    // TimerStarted stays set, so a window without hits logs zero.
    curDmg = 0.0f;
    timer = 0.0f;
}

}  // namespace Game::Character
