/*
 * Describes a vehicle's model and figures to the engine, and can draw where its occupants are hit.
 * The two hit points live in different spaces: the player's is relative to this object, the NPC's
 * to the hips of the seat's skeleton. Whoever edits one must therefore convert it by the matching
 * transform, as the frame method does.
 */
#include "game/vehicle/parts/VehicleSpecific.h"

#include "engine/render/DebugDraw.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Vehicle {

void VehicleSpecific::Describe(TypeBuilder<VehicleSpecific>& type) {
    type.Field("Name", &VehicleSpecific::Name);
    type.Field("Skeleton", &VehicleSpecific::Skeleton);
    type.Field("SkeletonDead", &VehicleSpecific::SkeletonDead);
    type.Field("DriverStatusPosition", &VehicleSpecific::DriverStatusPosition);
    type.Field("DriverStatusRotation", &VehicleSpecific::DriverStatusRotation);
    type.Field("PlayerOnlySkeleton", &VehicleSpecific::PlayerOnlySkeleton);
    type.Field("PlayerOnlyDeadSkeleton", &VehicleSpecific::PlayerOnlyDeadSkeleton);
    type.Field("PlayerDriverStatusPosition", &VehicleSpecific::PlayerDriverStatusPosition);
    type.Field("PlayerDriverStatusRotation", &VehicleSpecific::PlayerDriverStatusRotation);
    type.Field("ShowDriverStatusesPoint", &VehicleSpecific::ShowDriverStatusesPoint);
    type.Field("MaxLength", &VehicleSpecific::MaxLength);
    type.Field("MaxHeight", &VehicleSpecific::MaxHeight);
    type.Field("MaxWidth", &VehicleSpecific::MaxWidth);
    type.Field("HasRadio", &VehicleSpecific::HasRadio);
    type.Field("forceGetOutAnimationLength", &VehicleSpecific::forceGetOutAnimationLength);
    type.Field("ArrowPosOffset", &VehicleSpecific::ArrowPosOffset);
    type.Field("PullForce", &VehicleSpecific::PullForce);
    type.Field("EngineTorque", &VehicleSpecific::EngineTorque);
    type.Field("RotateForce", &VehicleSpecific::RotateForce);
    type.Field("BrakeTorque", &VehicleSpecific::BrakeTorque);
    type.Field("SteerMaxAngle", &VehicleSpecific::SteerMaxAngle);
}
REGISTER_CLASS(VehicleSpecific);

// Draws nothing unless the flag is set, so that an ordinary vehicle pays for one test a frame.
void VehicleSpecific::OnFrame() {
    constexpr float MarkRadius = 0.2f;
    if (!ShowDriverStatusesPoint) {
        return;
    }
    DebugDraw::Sphere(GetTransform().TransformPoint(PlayerDriverStatusPosition), MarkRadius);
    // The NPC's mark needs both a skeleton and the hips at this exact path beneath it. If either
    // is absent only the player's mark appears. TransformPoint applies the hips' rotation too, so
    // the mark moves with the pose.
    if (const Ref<Transform> hips = Skeleton ? Skeleton->FindChild("metarig/hips") : nullptr) {
        DebugDraw::Sphere(hips->TransformPoint(DriverStatusPosition), MarkRadius);
    }
}

}  // namespace Game::Vehicle
