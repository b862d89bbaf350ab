/*
 * Keeps a camera looking at `cameraTarget` from `targetDistance`, and for the overhead views ties
 * the pitch to the zoom. An overhead frame runs `UpdateView`, then an optional `RotateCamera`,
 * then `UpdateDir`. `heading` carries the angles between these calls but is read back from the
 * camera whenever `UpdateYAngle` runs, so a turn that `UpdateDir` has not written is lost.
 */
#include "kit/camera/ZoomingCameraMode.h"

#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/debug/DebugDraw.h"
#include "game/input/InputManager.h"

using namespace Engine;

namespace Game::Cameras {

void ZoomingCameraMode::Init() {
    CameraMode::Init();
    CameraPose().LookAt(cameraTarget);
}

void ZoomingCameraMode::PlaceCamera() const {
    // It uses the current forward, so the direction has to be set first.
    CameraPose().SetPosition(cameraTarget - CameraPose().Forward() * targetDistance);
}

void ZoomingCameraMode::MeasureDistance() {
    targetDistance = Vector3::Distance(CameraPose().Position(), cameraTarget);
}

void ZoomingCameraMode::ZoomBy(float amount) {
    constexpr float Least = 0.01f;
    const float step = config->GetFloat("ZoomSpeed") * amount;
    const Vector3 forward = CameraPose().Forward();
    if (IsOrthoCamera()) {
        ViewCamera->OrthographicSize = std::max(ViewCamera->OrthographicSize - step * GetZoomFactor(), Least);
    } else if (const Vector3 position = CameraPose().Position() + forward * step * std::max(GetZoomFactor(), Least);
               Vector3::Dot(position - cameraTarget, forward) <= 0.0f) {
        // A step that would pass the point is dropped whole, not shortened: 2 units away, a step
        // of 3 leaves the camera where it is.
        CameraPose().SetPosition(position);
    }
    MeasureDistance();
}

void OverheadCameraMode::Init() {
    ZoomingCameraMode::Init();
    DebugDraw::Enabled = true;
}

void OverheadCameraMode::SetCameraTarget(Ref<Transform> target) {
    Target = target;
    if (Target) {
        cameraTarget = Target->Position();
    }
}

void OverheadCameraMode::UpdateView() {
    UpdateFOV();
    // Without new input the default hands back what is still to be applied.
    targetZoom = Inputs::InputManager::Instance()->GetInput(Inputs::InputType::Zoom, targetZoom);
    UpdateZoom();
    UpdateYAngle();
    UpdateXAngle(false);
}

void OverheadCameraMode::UpdateZoom() {
    constexpr float ZoomRate = 20.0f;
    const float step = targetZoom * Math::Clamp01(ZoomRate * Time::Delta());
    Zoom(step);
    // A frame of 0.01 s applies a fifth: 5 becomes 4. The rest shrinks even while zooming is
    // disabled, so nothing piles up for later.
    targetZoom -= step;
}

void OverheadCameraMode::Zoom(float amount) {
    if (!config->GetBool("EnableZoom") || amount == 0.0f) {
        return;
    }
    ZoomBy(amount);
    if (float& size = ViewCamera->OrthographicSize; IsOrthoCamera()) {
        size = Math::Clamp(size, config->GetFloat("OrthoMin"), config->GetFloat("OrthoMax"));
    }
    // The camera itself moves to the clamped distance only at the next `PlaceCamera`.
    targetDistance = Math::Clamp(targetDistance, config->GetFloat("DistanceMin"), config->GetFloat("DistanceMax"));
}

void OverheadCameraMode::UpdateYAngle() {
    constexpr float PitchRate = 50.0f;
    const float zoomedOut =
        IsOrthoCamera()
            ? Math::InverseLerp(config->GetFloat("OrthoMin"), config->GetFloat("OrthoMax"),
                                ViewCamera->OrthographicSize)
            : Math::InverseLerp(config->GetFloat("DistanceMin"), config->GetFloat("DistanceMax"), targetDistance);
    // Halfway between the distance limits, angles of 20 and 60 give 40 degrees, which becomes a
    // negative pitch below.
    const float degrees = Math::Lerp(config->GetFloat("AngleZoomMin"), config->GetFloat("AngleY"), zoomedOut);
    heading = CameraMath::ToSpherical(CameraPose().Forward());
    heading.Pitch = Math::Lerp(heading.Pitch, -degrees * Math::DegreesToRadians, PitchRate * Time::Delta());
}

void OverheadCameraMode::UpdateXAngle(bool force) {
    // During the hold the default yaw is put back on each call, so turns do not add up.
    if (force || activateTimeout > 0.0f || !config->GetBool("EnableRotation")) {
        heading.Yaw = -config->GetFloat("DefaultAngleX") * Math::DegreesToRadians;
    }
}

void OverheadCameraMode::UpdateDir() {
    CameraPose().SetForward(CameraMath::ToCartesian(heading));
    PlaceCamera();
}

bool OverheadCameraMode::RotateCamera(Vector2 turn) {
    constexpr float RadiansAUnit = 0.01f;
    if (!config->GetBool("EnableRotation") || turn == Vector2::Zero) {
        return false;
    }
    heading.Yaw += config->GetFloat("RotationSpeed") * turn.x * RadiansAUnit;
    return true;
}

void OverheadCameraMode::UpdateCollision() const {
    if (const Ref<CameraCollision> collision = CameraCollision::Instance()) {
        collision->ProcessCollision(cameraTarget, cameraTarget, CameraPose().Forward(), targetDistance);
    }
}

}  // namespace Game::Cameras
