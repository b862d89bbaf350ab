/*
 * Turns a camera on the spot toward a point over a set time, and emits a signal once that time is
 * used up. `LookAt` only records where the turn starts, where it ends and how long it lasts;
 * `PostUpdate` counts the time down and changes the pose. Each physics step calls `LookAt` again
 * for the target, so `Target` has to be set by then.
 */
#include "game/camera/modes/LookAtCameraMode.h"

#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/camera/config/Config.h"
#include "game/camera/utilities/CameraMath.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(LookAtCameraMode);

void LookAtCameraMode::Init() {
    CameraMode::Init();
    CameraPose().LookAt(cameraTarget);
    targetTimeoutMax = 1.0f;
    targetTimeout = -1.0f;
}

void LookAtCameraMode::ApplyCurrentCamera() {
    constexpr float OpenViewDistance = 100.0f;
    const Ray view(CameraPose().Position(), CameraPose().Forward());
    const std::optional<RayHit> hit = Physics::Raycast(view);
    targetDistance = hit ? hit->Distance : OpenViewDistance;
    cameraTarget = view.PointAt(targetDistance);
}

// `from` only shapes the end rotation; the camera is not moved there.
void LookAtCameraMode::LookAt(Vector3 from, Vector3 to, float seconds) {
    oldTarget = cameraTarget;
    oldRot = CameraPose().Rotation();
    newTarget = to;
    newRot = Quaternion::LookRotation(to - from);
    // A negative time counts as 0. A timeout of exactly 0 still passes the `< 0` test in
    // `PostUpdate`, so a turn of 0 seconds gets its frame and its signal.
    targetTimeoutMax = std::max(seconds, 0.0f);
    targetTimeout = targetTimeoutMax;
}

void LookAtCameraMode::LookAt(Vector3 to, float seconds) {
    LookAt(CameraPose().Position(), to, seconds);
}

void LookAtCameraMode::FixedStepUpdate() {
    constexpr float TrackingSeconds = 0.1f;
    LookAt(Target->Position() + Vector3::Up, TrackingSeconds);
}

void LookAtCameraMode::PostUpdate() {
    constexpr float TrackingRate = 2.0f;
    UpdateFOV();
    if (targetTimeout < 0.0f) {
        return;
    }
    targetTimeout -= Time::Delta();
    if (config->GetBool("InterpolateTarget")) {
        cameraTarget = Vector3::Lerp(oldTarget, newTarget, TrackingRate * Time::Delta());
        CameraPose().LookAt(cameraTarget);
    } else {
        const float progress = CameraMath::Progress(targetTimeoutMax - targetTimeout, targetTimeoutMax);
        const Quaternion goal = Quaternion::Slerp(oldRot, newRot, Math::SmoothStep(0.0f, 1.0f, progress));
        CameraPose().SetRotation(Quaternion::Slerp(CameraPose().Rotation(), goal, Time::Delta()));
    }
    if (targetTimeout < 0.0f) {
        finishedCallback.Emit();
    }
}

}  // namespace Game::Cameras
