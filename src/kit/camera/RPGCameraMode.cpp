/*
 * Keeps the camera on a smoothed copy of the target's position. `FixedStepUpdate` filters that
 * position and lets `targetPos` spring after it; `PostUpdate` works out zoom and angles and places
 * the camera about `targetPos` plus an offset. `JumpToTarget` skips the smoothing by setting both
 * the filter and the followed point to the target at once, so `Target` must be set before
 * activation or a reset.
 */
#include "kit/camera/RPGCameraMode.h"

#include "engine/scene/Essentials.h"
#include "game/camera/config/Config.h"
#include "game/camera/utilities/RingPrimitive.h"
#include "game/input/InputManager.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(RPGCameraMode);

void RPGCameraMode::Describe(TypeBuilder<RPGCameraMode>& type) {
    type.Inherits<CameraMode>();
    type.Field("dbgRing", &RPGCameraMode::dbgRing);
}

void RPGCameraMode::Init() {
    OverheadCameraMode::Init();
    if (!debugRing) {
        debugRing = &RingPrimitive::Create({}, Color::Red);
    }
    debugRing->SetActive(dbgRing);
    config->TransitCallback.ConnectOnce(this, &RPGCameraMode::OnTransitMode);
    config->TransitionStartCallback.ConnectOnce(this, &RPGCameraMode::OnTransitStartMode);
}

void RPGCameraMode::OnActivate() {
    config->SetCameraMode(DefaultConfiguration);
    JumpToTarget();
    activateTimeout = ActivationHold;
}

void RPGCameraMode::Reset() {
    JumpToTarget();
    targetZoom = 0.0f;
    activateTimeout = ResetHold;
}

void RPGCameraMode::JumpToTarget() {
    targetDistance = transitDistance = config->GetFloat("Distance");
    cameraTarget = targetPos = Target->Position();
    targetFilter.Reset(targetPos);
    // This must come before `UpdateXAngle`, since it reads the whole heading back from the camera
    // and would overwrite the forced yaw.
    UpdateYAngle();
    UpdateXAngle(true);
    UpdateDir();
}

void RPGCameraMode::OnTransitMode(const std::string&, float progress) {
    // A blend from 10 to 6 stands at 8 when `progress` is 0.5.
    targetDistance = Math::Lerp(transitDistance, config->GetFloat("Distance"), progress);
}

void RPGCameraMode::PostUpdate() {
    if (disableInput) {
        return;
    }
    UpdateView();
    // Turning follows `UpdateView`, which reloads the heading, and comes before `UpdateDir`, which
    // writes it to the camera.
    RotateCamera(Inputs::InputManager::Instance()->GetInput(Inputs::InputType::Rotate, Vector2::Zero));
    cameraTarget = targetPos + GetOffsetPos();
    UpdateDir();
    activateTimeout -= Time::Delta();
}

void RPGCameraMode::FixedStepUpdate() {
    targetFilter.AddSample(Target->Position());
    if (const Vector2 deadZone = config->GetVector2("DeadZone"); deadZone != Vector2::Zero) {
        FollowBeyond(deadZone);
    } else {
        SpringTowards(targetFilter.GetValue());
        // Height skips the spring and takes the filtered value directly.
        targetPos.y = targetFilter.GetValue().y;
    }
    UpdateCollision();
    UpdateTargetDummy();
}

void RPGCameraMode::FollowBeyond(Vector2 deadZone) {
    constexpr float RingHeight = 2.0f;
    debugRing->SetActive(dbgRing);
    if (dbgRing) {
        RingPrimitive::Generate(*debugRing, {.Radii = deadZone});
        const Vector3 ahead = CameraMath::VectorXZ(CameraPose().Forward());
        debugRing->GetTransform().SetPositionAndRotation(targetPos + Vector3::Up * RingHeight,
                                                         Quaternion::LookRotation(ahead, Vector3::Down));
    }
    const Vector3 away = targetFilter.GetValue() - targetPos;
    const Vector3 seen = CameraPose().InverseTransformDirection(away);
    // The radius depends on the direction as the camera sees it. With a dead zone of (3, 1), a
    // target 5 away straight to the side has a radius of 3, so the spring aims 2 ahead and leaves
    // it on the zone's edge.
    const float radius = Vector2::Scale(seen.XZ().Normalized(), deadZone).Length();
    if (away.Length() > radius) {
        SpringTowards(targetPos + away.Normalized() * (away.Length() - radius));
    }
}

void RPGCameraMode::SpringTowards(Vector3 point) {
    targetPos = Vector3::SmoothDamp(targetPos, point, springVelocity, config->GetFloat("Spring"), Time::Delta());
}

}  // namespace Game::Cameras
