/*
 * Orbits the camera round a target at a set pitch. Each PostUpdate reads the yaw back from the
 * camera, adds a step for the frame time, eases the distance if collision is on, and then places
 * the camera behind its new direction. Reading the yaw back lets the circle carry on from the view
 * that the camera already has.
 */
#include "game/camera/modes/DeadCameraMode.h"

#include "engine/scene/Essentials.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/utilities/CameraMath.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(DeadCameraMode);

void DeadCameraMode::Describe(TypeBuilder<DeadCameraMode>& type) {
    type.Inherits<CameraMode>();
    type.State("rotX", &DeadCameraMode::rotX);
    type.State("rotY", &DeadCameraMode::rotY);
    type.State("angle", &DeadCameraMode::angle);
}

void DeadCameraMode::Init() {
    CameraMode::Init();
    CameraPose().LookAt(cameraTarget);
}

void DeadCameraMode::OnActivate() {
    // Starting from the present distance keeps the camera from jumping when the mode takes over.
    targetDistance = Vector3::Distance(CameraPose().Position(), cameraTarget);
}

void DeadCameraMode::Rotate() {
    const CameraMath::Heading heading = CameraMath::ToSpherical(CameraPose().Forward());
    angle = config->GetFloat("RotationSpeed") * Time::Delta();
    rotX = heading.Yaw + angle;
    // An Angle of 45 becomes about -0.785, as a negative pitch looks down.
    rotY = -config->GetFloat("Angle") * Math::DegreesToRadians;
}

void DeadCameraMode::PostUpdate() {
    UpdateFOV();
    Rotate();
    if (config->GetBool("Collision")) {
        const CameraCollision::Clearance clearance = CameraCollision::Instance()->ProcessCollision(
            cameraTarget, GetTargetHeadPos(), CameraPose().Forward(), config->GetFloat("Distance"));
        EaseDistanceTo(clearance.Distance);
    }
    CameraPose().SetForward(CameraMath::ToCartesian({rotX, rotY}));
    cameraTarget = Target->Position() + GetOffsetPos();
    // Needs the new forward and target from the lines above, or the camera would trail them by a
    // frame.
    CameraPose().SetPosition(cameraTarget - CameraPose().Forward() * targetDistance);
}

}  // namespace Game::Cameras
