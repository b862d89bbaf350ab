#pragma once

#include "game/character/sensors/WaterSensor.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Engine {
class ParticleEmitter;
}

namespace Game::Character {

class HitEntity;

/// Drowns an NPC or a ragdoll that is deep in water.
class CharacterWaterSensor final : public WaterSensor {
public:
    static void Describe(Engine::TypeBuilder<CharacterWaterSensor>& type);

    Engine::Ref<Engine::ParticleEmitter> WaterEffect;  ///< kept on the surface above a wader
    float DepthForDrowning = 1.6f;                     ///< metres from the surface to the feet
    bool CWS_DebugLog = false;                         ///< a template's debug switch; the sensor logs nothing
    int DrowningDamageMult = 1;                        ///< a template's setting; a drowning body takes the full damage

    using WaterSensor::Init;

    /// Until then it watches over nobody.
    void Init(Engine::Ref<HitEntity> hitEntity);

protected:
    void OnPhysicsStep() override;

private:
    static constexpr float slowUpdateTime = 0.25f;

    void CheckDepth();

    Engine::Ref<HitEntity> currentHitEntity;
    SlowUpdateProc slowUpdateProc{[this] { CheckDepth(); }, slowUpdateTime};
};

}  // namespace Game::Character
