#pragma once

#include "engine/physics/Queries.h"
#include "game/character/sensors/WaterSensor.h"

namespace Game::Character {

/// A water sensor that also probes straight down for ground and water.
class SurfaceSensor : public WaterSensor {
public:
    static void Describe(Engine::TypeBuilder<SurfaceSensor>& type);

    bool PSS_DebugLog = false;  ///< a template's debug switch; the sensor logs nothing
    Engine::LayerMask SurfaceLayerMask;
    Engine::Vector3 TransformPositionOffset;  ///< where the probe starts, in the world's axes
    float CheckingRayLenght = 3.0f;           ///< metres
    float FootRadius = 0.0f;                  ///< metres from the probe within which an edge is ground too

    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    void SetAboveGround(bool isAbove) { currSurfaceStatePack.AboveGround = isAbove; }

    /// Of the ground met last.
    float CurrGroundSurfaceHeight() const { return groundHeight; }
    SurfaceStatePack CurrSurfaceStatePack() const { return currSurfaceStatePack; }

protected:
    void CheckSurface() override;

private:
    std::optional<Engine::RayHit> FindEdge(const Engine::Ray& down) const;
    bool IsOpenAbove(const Engine::RayHit& edge) const;

    Engine::List<Engine::RayHit> surfaceRaycastHits;
    float groundHeight = defaultSurfaceHeight;
};

}  // namespace Game::Character
