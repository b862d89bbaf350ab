/*
 * Bends the bones of a seated skeleton to follow the handlebar. OnCreate records how each bone
 * rests, and OnFrame turns the handlebar's angle into a steering share, from which Pose blends the
 * tuned states on top of that rest. A second component copies one tuned state between two
 * controllers, pairing the bones by their place in Bones().
 */
#include "game/vehicle/bike/MotorcicleHandsPositionController.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Vehicle {

void BoneHandler::Describe(TypeBuilder<BoneHandler>& type) {
    type.Field("bone", &BoneHandler::bone);
    type.Field("TurnLeftState", &BoneHandler::TurnLeftState);
    type.Field("TurnRightState", &BoneHandler::TurnRightState);
    type.Field("MiddleState", &BoneHandler::MiddleState);
}

// Blends from the middle state towards one side: at -0.25 the bone is a quarter of the way to
// TurnLeftState. It starts from seatRotation each time, not from the bone's present rotation, so
// turns do not add up over the frames.
void BoneHandler::Pose(float steering) const {
    const Quaternion fullLock = Quaternion::Euler(steering >= 0.0f ? TurnRightState : TurnLeftState);
    bone->SetLocalRotation(seatRotation *
                           Quaternion::Slerp(Quaternion::Euler(MiddleState), fullLock, std::abs(steering)));
}

void Arm::Describe(TypeBuilder<Arm>& type) {
    type.Field("Upperarm", &Arm::Upperarm);
    type.Field("Forearm", &Arm::Forearm);
}

void MotorcicleHandsPositionController::Describe(TypeBuilder<MotorcicleHandsPositionController>& type) {
    using Self = MotorcicleHandsPositionController;
    type.Field("spine", &Self::spine);
    type.Field("chest", &Self::chest);
    type.Field("LeftArm", &Self::LeftArm);
    type.Field("RightArm", &Self::RightArm);
    type.Field("SteeringWheel", &Self::SteeringWheel);
    type.Field("MaxSteeringAngle", &Self::MaxSteeringAngle);
    type.Field("ZeroSteeringAngle", &Self::ZeroSteeringAngle);
}
REGISTER_CLASS(MotorcicleHandsPositionController);

// Copy pairs two of these arrays by index, so the order has to be the same for every controller.
// The pointers lead into this component and must not outlive it.
std::array<BoneHandler*, 6> MotorcicleHandsPositionController::Bones() {
    return {&spine, &chest, &LeftArm.Upperarm, &LeftArm.Forearm, &RightArm.Upperarm, &RightArm.Forearm};
}

// Has to run before the first Pose, which overwrites the local rotation that is saved here.
void MotorcicleHandsPositionController::OnCreate() {
    for (BoneHandler* handler : Bones()) {
        if (handler->bone) {
            handler->seatRotation = handler->bone->LocalRotation();
        }
    }
}

void MotorcicleHandsPositionController::OnFrame() {
    // DeltaAngle gives a signed difference: with zero at 0, a handlebar read as 350 is at -10, and
    // with a maximum of 40 that makes a share of -0.25. MaxSteeringAngle is a divisor, so it may
    // not be zero.
    const float angle = Math::DeltaAngle(ZeroSteeringAngle, SteeringWheel->LocalEulerAngles().z);
    for (const BoneHandler* handler : Bones()) {
        if (handler->bone) {
            handler->Pose(Math::Clamp(angle / MaxSteeringAngle, -1.0f, 1.0f));
        }
    }
}

void CopyRotationDrivableVehicle::Describe(TypeBuilder<CopyRotationDrivableVehicle>& type) {
    type.Field("From", &CopyRotationDrivableVehicle::From);
    type.Field("To", &CopyRotationDrivableVehicle::To);
    type.Method("CopyTurnLeftState", &CopyRotationDrivableVehicle::CopyTurnLeftState);
    type.Method("CopyTurnRightState", &CopyRotationDrivableVehicle::CopyTurnRightState);
    type.Method("CopyMiddleState", &CopyRotationDrivableVehicle::CopyMiddleState);
}
REGISTER_CLASS(CopyRotationDrivableVehicle);

// The pointer to member lets one loop serve all three states. Bone references and seat rotations
// stay as they are in the target.
void CopyRotationDrivableVehicle::Copy(Vector3 BoneHandler::*state, const char* name) const {
    const auto sources = From->Bones();
    const auto targets = To->Bones();
    for (std::size_t index = 0; index < sources.size(); ++index) {
        targets[index]->*state = sources[index]->*state;
    }
    Log::Info("{}", name);
}

}  // namespace Game::Vehicle
