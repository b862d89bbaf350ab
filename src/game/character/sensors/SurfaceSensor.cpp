#include "game/character/sensors/SurfaceSensor.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(SurfaceSensor);

void SurfaceSensor::Describe(TypeBuilder<SurfaceSensor>& type) {
    type.Inherits<WaterSensor>();
    type.Field("SurfaceLayerMask", &SurfaceSensor::SurfaceLayerMask);
    type.Field("TransformPositionOffset", &SurfaceSensor::TransformPositionOffset);
    type.Field("CheckingRayLenght", &SurfaceSensor::CheckingRayLenght);
    type.State("groundHeight", &SurfaceSensor::groundHeight);
    type.Property("AboveGround", &SurfaceSensor::AboveGround);
}

void SurfaceSensor::CheckSurface() {
    WaterSensor::CheckSurface();
    const Ray down{GetTransform().Position() + TransformPositionOffset, Vector3::Down};
    Physics::RaycastAll(down, CheckingRayLenght, SurfaceLayerMask, surfaceRaycastHits);

    // The nearest hit of each kind is the highest.
    const RayHit* water = surfaceRaycastHits.FindIf([](const RayHit& hit) { return IsWater(*hit.Collider); });
    const RayHit* ground = surfaceRaycastHits.FindIf([](const RayHit& hit) { return !hit.Collider->IsTrigger(); });
    currSurfaceStatePack.AboveWater = water && !InWater();
    if (AboveWater()) {
        waterHeight = water->Point.y;
    }
    currSurfaceStatePack.AboveGround = ground != nullptr;
    if (ground) {
        groundHeight = ground->Point.y;
    }
}

}  // namespace Game::Character
