/*
 * Tells the reflection system which members the two tuning structs have and under what names. Each
 * `Describe` pairs a string with a pointer to a member; the defaults stay in the header.
 * `AdvancedSettings` holds three `LookAtWeights`, whose five members are listed once, by their own
 * `Describe`.
 */
#include "game/character/movement/AdvancedSettings.h"

#include "engine/physics/FrictionMaterial.h"
#include "engine/reflection/Describe.h"

using namespace Engine;

namespace Game::Character {

// Each string is spelled exactly like its member. The compiler checks the pointer but not the
// string, so renaming a member means changing its string by hand.
void LookAtWeights::Describe(TypeBuilder<LookAtWeights>& type) {
    type.Field("weight", &LookAtWeights::weight);
    type.Field("bodyWeight", &LookAtWeights::bodyWeight);
    type.Field("headWeight", &LookAtWeights::headWeight);
    type.Field("eyesWeight", &LookAtWeights::eyesWeight);
    type.Field("clampWeight", &LookAtWeights::clampWeight);
}

void AdvancedSettings::Describe(TypeBuilder<AdvancedSettings>& type) {
    type.Field("stationaryTurnSpeed", &AdvancedSettings::stationaryTurnSpeed);
    type.Field("movingTurnSpeed", &AdvancedSettings::movingTurnSpeed);
    type.Field("crouchHeightFactor", &AdvancedSettings::crouchHeightFactor);
    type.Field("FlyHeightFactor", &AdvancedSettings::FlyHeightFactor);
    type.Field("autoTurnThresholdAngle", &AdvancedSettings::autoTurnThresholdAngle);
    type.Field("autoTurnSpeed", &AdvancedSettings::autoTurnSpeed);
    type.Field("zeroFrictionMaterial", &AdvancedSettings::zeroFrictionMaterial);
    type.Field("highFrictionMaterial", &AdvancedSettings::highFrictionMaterial);
    type.Field("jumpRepeatDelayTime", &AdvancedSettings::jumpRepeatDelayTime);
    type.Field("runCycleLegOffset", &AdvancedSettings::runCycleLegOffset);
    type.Field("GroundLayerMask", &AdvancedSettings::GroundLayerMask);
    type.Field("groundStickyEffect", &AdvancedSettings::groundStickyEffect);
    type.Field("climbVelocityLow", &AdvancedSettings::climbVelocityLow);
    type.Field("climbVelocityMedium", &AdvancedSettings::climbVelocityMedium);
    // All three have the same type, so a name paired with the wrong one of them would still
    // compile.
    type.Field("IdlelookAtWeights", &AdvancedSettings::IdlelookAtWeights);
    type.Field("AimlookAtWeights", &AdvancedSettings::AimlookAtWeights);
    type.Field("FlyAimlookAtWeights", &AdvancedSettings::FlyAimlookAtWeights);
    type.Field("DefaultSpeedMult", &AdvancedSettings::DefaultSpeedMult);
    type.Field("UnderWaterSpeedMult", &AdvancedSettings::UnderWaterSpeedMult);
}

}  // namespace Game::Character
