#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layers.h"

namespace Engine {
class FrictionMaterial;
}

namespace Game::Character {

/// How much of the hero turns towards what he looks at.
struct LookAtWeights {
    static void Describe(Engine::TypeBuilder<LookAtWeights>& type);

    float weight = 1.0f;
    float bodyWeight = 0.2f;
    float headWeight = 2.5f;
    float eyesWeight = 0.0f;
    float clampWeight = 0.5f;
};

/// The finer tuning of `AnimationController`.
struct AdvancedSettings {
    static void Describe(Engine::TypeBuilder<AdvancedSettings>& type);

    float stationaryTurnSpeed = 180.0f;     ///< degrees a second for each radian still to turn, when standing
    float movingTurnSpeed = 360.0f;         ///< the same at full speed
    float crouchHeightFactor = 0.6f;        ///< of the capsule
    float FlyHeightFactor = 1.2f;           ///< of the capsule
    float autoTurnThresholdAngle = 100.0f;  ///< degrees between facing and look from which a standing hero turns
    float autoTurnSpeed = 2.0f;
    Engine::Ref<Engine::FrictionMaterial> zeroFrictionMaterial;  ///< while moving
    Engine::Ref<Engine::FrictionMaterial> highFrictionMaterial;  ///< while standing
    float jumpRepeatDelayTime = 0.25f;                           ///< seconds on the ground before the next jump
    float runCycleLegOffset = 0.2f;                              ///< share of the run cycle at which the legs swap
    Engine::LayerMask GroundLayerMask;
    float groundStickyEffect = 1.0f;   ///< how briskly the feet follow the ground down
    float climbVelocityLow = 1.0f;     ///< physics steps in which a low vault about reaches the ledge
    float climbVelocityMedium = 1.0f;  ///< the same for a medium one
    LookAtWeights IdlelookAtWeights;
    LookAtWeights AimlookAtWeights;
    LookAtWeights FlyAimlookAtWeights;
    float DefaultSpeedMult = 1.0f;     ///< a robot's pace on land
    float UnderWaterSpeedMult = 0.5f;  ///< and on the sea bed
};

}  // namespace Game::Character
