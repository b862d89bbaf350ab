#include "game/character/sensors/SurfaceSensor.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(SurfaceSensor);

void SurfaceSensor::Describe(TypeBuilder<SurfaceSensor>& type) {
    type.Inherits<WaterSensor>();
    type.Field("PSS_DebugLog", &SurfaceSensor::PSS_DebugLog);
    type.Field("SurfaceLayerMask", &SurfaceSensor::SurfaceLayerMask);
    type.Field("TransformPositionOffset", &SurfaceSensor::TransformPositionOffset);
    type.Field("CheckingRayLenght", &SurfaceSensor::CheckingRayLenght);
    type.Field("FootRadius", &SurfaceSensor::FootRadius);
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
    const std::optional<RayHit> footing = ground ? *ground : FindEdge(down);
    currSurfaceStatePack.AboveGround = footing.has_value();
    if (footing) {
        groundHeight = footing->Point.y;
    }
}

/// Over the crack between two roofs the probe finds nothing, while the body rests on both.
std::optional<RayHit> SurfaceSensor::FindEdge(const Ray& down) const {
    constexpr float SteepestFooting = 0.3f;
    if (FootRadius <= 0.0f) {
        return std::nullopt;
    }
    const std::optional<RayHit> edge =
        Physics::SphereCast(down, FootRadius, CheckingRayLenght - FootRadius, {SurfaceLayerMask, Triggers::Ignore});
    return edge && edge->Normal.y > SteepestFooting && IsOpenAbove(*edge) ? edge : std::nullopt;
}

/// The joint between a wall and what stands flush on it, such as a roof slab on its walls, has the shape of an edge to
/// a ball that brushes the wall, but nothing stands on it: only an edge with room above its top holds a foot. A roof
/// that slopes up from the edge, as a gable does from its eaves, leaves that room; what rises steeper than a foot can
/// stand on does not.
bool SurfaceSensor::IsOpenAbove(const RayHit& edge) const {
    constexpr float Inwards = 0.03f;  // metres in from the edge
    constexpr float Over = 0.1f;      // metres over the top: a slope too steep to stand on rises higher within Inwards
    constexpr float Probe = Inwards / 2.0f;
    const Vector3 inwards = -edge.Normal.WithY(0.0f).Normalized();
    const Vector3 overTheTop = edge.Point + inwards * Inwards + Vector3::Up * Over;
    return Physics::OverlapSphere(overTheTop, Probe, {SurfaceLayerMask, Triggers::Ignore}).empty();
}

}  // namespace Game::Character
