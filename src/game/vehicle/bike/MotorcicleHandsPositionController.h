#pragma once

#include "engine/scene/Component.h"

namespace Game::Vehicle {

/// One bone of a rider, and how it is turned out of the seat's pose as the handlebar goes from lock to lock.
struct BoneHandler {
    static void Describe(Engine::TypeBuilder<BoneHandler>& type);

    Engine::Ref<Engine::Transform> bone;
    Engine::Vector3 TurnLeftState;  ///< Euler angles
    Engine::Vector3 TurnRightState;
    Engine::Vector3 MiddleState;
    Engine::Quaternion seatRotation;

    /// From -1, full left, to 1.
    void Pose(float steering) const;
};

struct Arm {
    static void Describe(Engine::TypeBuilder<Arm>& type);

    BoneHandler Upperarm;
    BoneHandler Forearm;
};

/// Keeps the hands of the saddle's skeleton on the handlebar.
class MotorcicleHandsPositionController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MotorcicleHandsPositionController>& type);

    BoneHandler spine;  ///< this and the chest may be left without a bone
    BoneHandler chest;
    Arm LeftArm;
    Arm RightArm;
    Engine::Ref<Engine::Transform> SteeringWheel;
    float MaxSteeringAngle = 40.0f;  ///< degrees about the handlebar's z axis, from straight ahead to full right
    float ZeroSteeringAngle = 0.0f;  ///< straight ahead

    std::array<BoneHandler*, 6> Bones();

protected:
    void OnCreate() override;
    void OnFrame() override;
};

/// For tuning riders: copies one state of every bone from one hands controller to another.
class CopyRotationDrivableVehicle final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CopyRotationDrivableVehicle>& type);

    Engine::Ref<MotorcicleHandsPositionController> From;
    Engine::Ref<MotorcicleHandsPositionController> To;

    void CopyTurnLeftState() const { Copy(&BoneHandler::TurnLeftState, "TurnLeftState"); }
    void CopyTurnRightState() const { Copy(&BoneHandler::TurnRightState, "TurnRightState"); }
    void CopyMiddleState() const { Copy(&BoneHandler::MiddleState, "MiddleState"); }

private:
    void Copy(Engine::Vector3 BoneHandler::*state, const char* name) const;
};

}  // namespace Game::Vehicle
