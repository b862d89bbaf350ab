#include "game/camera/modes/DeadCameraMode.h"

#include "engine/scene/Essentials.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/utilities/CameraMath.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(DeadCameraMode);

void DeadCameraMode::Init() {
    CameraMode::Init();
    CameraPose().LookAt(cameraTarget);
}

void DeadCameraMode::PostUpdate() {
    UpdateFOV();
    CameraMath::Heading heading = CameraMath::ToSpherical(CameraPose().Forward());
    heading.Yaw += config->GetFloat("RotationSpeed") * Time::Delta();
    heading.Pitch = -config->GetFloat("Angle") * Math::DegreesToRadians;
    if (config->GetBool("Collision")) {
        const CameraCollision::Clearance clearance = CameraCollision::Instance()->ProcessCollision(
            cameraTarget, GetTargetHeadPos(), CameraPose().Forward(), config->GetFloat("Distance"));
        EaseDistanceTo(clearance.Distance);
    }
    CameraPose().SetForward(CameraMath::ToCartesian(heading));
    cameraTarget = Target->Position() + GetOffsetPos();
    CameraPose().SetPosition(cameraTarget - CameraPose().Forward() * targetDistance);
}

}  // namespace Game::Cameras
