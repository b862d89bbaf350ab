/*
 * Checks at intervals how deep a body stands in water, and either drowns it or marks it as out of
 * the water. Each physics step refreshes the inherited water state first and then drives
 * slowUpdateProc, which runs CheckDepth. That check does nothing until Init has handed over a
 * HitEntity.
 */
#include "game/character/sensors/CharacterWaterSensor.h"

#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/HitEntity.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(CharacterWaterSensor);

void CharacterWaterSensor::Describe(TypeBuilder<CharacterWaterSensor>& type) {
    type.Inherits<WaterSensor>();
    type.Field("WaterEffect", &CharacterWaterSensor::WaterEffect);
    type.Field("DepthForDrowning", &CharacterWaterSensor::DepthForDrowning);
    type.Field("CWS_DebugLog", &CharacterWaterSensor::CWS_DebugLog);
    type.Field("DrowningDamageMult", &CharacterWaterSensor::DrowningDamageMult);
}

void CharacterWaterSensor::Init(Ref<HitEntity> hitEntity) {
    CheckSurface();
    currentHitEntity = hitEntity;
}

void CharacterWaterSensor::OnPhysicsStep() {
    WaterSensor::OnPhysicsStep();
    slowUpdateProc.ProceedOnFixedUpdate();
}

void CharacterWaterSensor::CheckDepth() {
    constexpr float WadingDepth = 0.2f;
    if (!currentHitEntity) {
        return;
    }
    // With the surface at 10 and the feet at 8, the depth is 2, over the default limit of 1.6, so
    // Drowning is given the height 8.4. With the feet at 9 the body only wades, but the effect
    // still follows it.
    const float depth = waterHeight - currentHitEntity->GetTransform().Position().y;
    if (depth < DepthForDrowning) {
        currentHitEntity->IsInWater = false;
    } else {
        currentHitEntity->Drowning(waterHeight - DepthForDrowning, 1.0f);
    }
    if (WaterEffect && depth >= WadingDepth) {
        WaterEffect->GetTransform().SetPosition(GetTransform().Position().WithY(waterHeight));
    }
}

}  // namespace Game::Character
