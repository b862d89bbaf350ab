#pragma once

#include "engine/scene/Component.h"
#include "game/vehicle/VehicleList.h"

namespace Game::Vehicle {

/// A vehicle's detailed model, with doors and seats; pooled, and attached only while it is needed. Its template is also
/// where others read the vehicle's name, its size and how traffic drives it.
class VehicleSpecific : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VehicleSpecific>& type);

    VehicleList Name = VehicleList::None;

    // Each seat is an object with the child "metarig", posed as its occupant sits.
    Engine::Ref<Engine::Transform> Skeleton;
    Engine::Ref<Engine::Transform> SkeletonDead;
    Engine::Vector3 DriverStatusPosition;  ///< where a seated NPC is hit, from his hips
    Engine::Vector3 DriverStatusRotation;
    Engine::Ref<Engine::Transform> PlayerOnlySkeleton;  ///< where the hero sits otherwise than an NPC
    Engine::Ref<Engine::Transform> PlayerOnlyDeadSkeleton;
    Engine::Vector3 PlayerDriverStatusPosition;  ///< where the hero is hit, in the vehicle's space
    Engine::Vector3 PlayerDriverStatusRotation;
    bool ShowDriverStatusesPoint = false;  ///< marks both places while debug drawing is on

    float MaxLength = 3.0f;  ///< metres
    float MaxHeight = 2.0f;
    float MaxWidth = 2.5f;
    bool HasRadio = true;
    float forceGetOutAnimationLength = 3.0f;  ///< seconds that pulling its driver out takes
    Engine::Vector3 ArrowPosOffset;           ///< where the quest arrow hovers over it

    // How traffic drives it. Forces and torques are multiplied by the frame time.
    int PullForce = 300000;
    int EngineTorque = 10000;
    int RotateForce = 10000;
    float BrakeTorque = 50.0f;  ///< N·m
    int SteerMaxAngle = 60;     ///< degrees

    Engine::Ref<Engine::Transform> PlayerSkeleton() const { return PlayerOnlySkeleton ? PlayerOnlySkeleton : Skeleton; }
    Engine::Ref<Engine::Transform> PlayerDeadSkeleton() const {
        return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton : SkeletonDead;
    }

protected:
    void OnFrame() override;
};

}  // namespace Game::Vehicle
