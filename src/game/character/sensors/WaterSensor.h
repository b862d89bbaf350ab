#pragma once

#include "engine/scene/Component.h"

namespace Game::Character {

struct SurfaceStatePack {
    bool AboveGround = false;
    bool AboveWater = false;
    bool InWater = false;
};

/// Knows whether its collider is in water: in a trigger on the layer "Water", whose position is the surface.
class WaterSensor : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WaterSensor>& type);

    static constexpr float defaultSurfaceHeight = -1000.0f;  ///< until a surface has been met
    static inline int WaterLayerNumber = -1;                 ///< of "Water", once a sensor has woken

    bool DebugLog = false;
    Engine::Ref<Engine::Collider> sensorCollider;  ///< its own unless set

    bool InWater() const { return currSurfaceStatePack.InWater; }
    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }

    /// Of the water met last.
    float CurrWaterSurfaceHeight() const { return waterHeight; }

    virtual void Init() { CheckSurface(); }

    /// Forgets all water, for an owner that has been put elsewhere.
    virtual void Reset();

protected:
    void OnCreate() override;
    void OnStart() override { gameIsStarted = true; }
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    virtual void CheckSurface();
    static bool IsWater(const Engine::Collider& collider);

    float waterHeight = defaultSurfaceHeight;
    SurfaceStatePack currSurfaceStatePack;

private:
    int waterTriggersCount = 0;
    bool gameIsStarted = false;
    Engine::Ref<Engine::Collider> lastEnteredTrigger;
};

}  // namespace Game::Character
