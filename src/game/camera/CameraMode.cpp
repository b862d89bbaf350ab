/*
 * Holds what the camera modes share: the links to the camera and the store, the point looked at
 * with its distance, and the switch between perspective and orthographic view. `Connect` has to
 * run first, since most helpers use `ViewCamera` or `config` unchecked; `Init` calls it and then
 * measures the starting distance. After that `GameUpdate` moves the store's blend on and applies
 * its projection, while the protected helpers give derived modes offsets, field of view and an
 * eased distance.
 */
#include "game/camera/CameraMode.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/utilities/CameraMath.h"
#include "game/input/InputManager.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(CameraMode);

void CameraMode::Describe(TypeBuilder<CameraMode>& type) {
    type.Field("isVehicleCamera", &CameraMode::isVehicleCamera);
    type.Field("Target", &CameraMode::Target);
    type.Field("ShowTargetDummy", &CameraMode::ShowTargetDummy);
    type.Field("EnableLiveGUI", &CameraMode::EnableLiveGUI);
    type.Field("DefaultConfiguration", &CameraMode::DefaultConfiguration);
    type.State("config", &CameraMode::config);
    type.State("cameraTarget", &CameraMode::cameraTarget);
    type.State("targetDistance", &CameraMode::targetDistance);
    type.State("disableInput", &CameraMode::disableInput);
    type.Property("Type", &CameraMode::Type);
    type.Method("SetCameraConfigMode", &CameraMode::SetCameraConfigMode);
}

void CameraMode::Connect() {
    ViewCamera = CameraManager::Instance()->ViewCamera;
    config = Find<Config>();
    // The store has had no creation of its own if this object was never active.
    if (config) {
        config->EnsureLoaded();
    }
}

void CameraMode::Init() {
    Connect();
    if (!Target) {
        Target = CameraManager::Instance()->CameraTarget;
    }
    if (Target) {
        // The point has to be set first, because the distance is measured to it. With no target
        // from either source, both keep their former values.
        cameraTarget = Target->Position();
        targetDistance = DistanceToCameraTarget();
    }
}

void CameraMode::SetCameraConfigMode(const std::string& name) {
    // The manager's start mode may be told before it was ever current.
    Connect();
    if (config) {
        config->SetCameraMode(name);
    }
}

void CameraMode::GameUpdate() {
    if (Input::KeyDown("O")) {
        EnableOrthoCamera(!IsOrthoCamera());
    }
    UpdateTargetDummy();
    if (!config) {
        return;
    }
    config->EnableLiveGUI(EnableLiveGUI);
    // The blend moves on before "Orthographic" is read. Where the configuration has that option,
    // it overrules the O key within this same call; elsewhere the key's choice stays.
    config->StepBlend();
    if (config->IsBool("Orthographic")) {
        EnableOrthoCamera(config->GetBool("Orthographic"));
    }
}

void CameraMode::EnableCollision(bool isEnabled) {
    if (const Ref<CameraCollision> collision = CameraCollision::Instance()) {
        collision->Enable(isEnabled);
    }
}

void CameraMode::EnableOrthoCamera(bool isOrthographic) {
    // `GameUpdate` may ask for the same state on every pass. Without this return a repeated true
    // would overwrite `OrthographicSize`, and a repeated false would move the camera by a size no
    // longer in use.
    if (isOrthographic == IsOrthoCamera()) {
        return;
    }
    ViewCamera->Orthographic = isOrthographic;
    if (isOrthographic) {
        // Half the distance becomes the size, and the way back doubles it: 10 metres give a size
        // of 5, and returning puts the camera 5 * 2 = 10 behind the point. A size changed in
        // between comes out as a changed distance.
        ViewCamera->OrthographicSize = DistanceToCameraTarget() / 2.0f;
    } else {
        CameraPose().SetPosition(cameraTarget - CameraPose().Forward() * ViewCamera->OrthographicSize * 2.0f);
    }
}

bool CameraMode::IsOrthoCamera() const {
    return ViewCamera->Orthographic;
}

Vector3 CameraMode::GetTargetHeadPos() const {
    constexpr float CrouchingHeadOffset = 1.2f;
    const bool crouches = Inputs::InputManager::Instance()->GetInput(Inputs::InputType::Crouch, false);
    const float height = crouches ? CrouchingHeadOffset : CameraCollision::Instance()->GetHeadOffset();
    return (Target ? Target->Position() : cameraTarget) + Vector3::Up * height;
}

float CameraMode::GetZoomFactor() const {
    const float distance = IsOrthoCamera() ? ViewCamera->OrthographicSize : DistanceToCameraTarget();
    // Both branches give 1 at a distance of 1, so the factor does not jump there. A distance of 10
    // gives 10 / (2.30 + 1), about 3.0.
    return distance <= 1.0f ? distance : distance / (std::log(distance) + 1.0f);
}

void CameraMode::CreateTargetDummy() {
    targetDummy = Instantiate(Template::Load("templates/camera/TargetDummy"), GetTransform());
    UpdateTargetDummy();
}

void CameraMode::UpdateTargetDummy() {
    constexpr float FullSizeDistance = 70.0f;
    if (!targetDummy) {
        if (ShowTargetDummy) {
            CreateTargetDummy();
        }
        return;
    }
    targetDummy->SetActive(ShowTargetDummy);
    targetDummy->GetTransform().SetPosition(cameraTarget);
    // At 35 metres the marker has half its size, and from 70 on its full size.
    targetDummy->GetTransform().SetLocalScale(Vector3::One *
                                              Math::Clamp01(DistanceToCameraTarget() / FullSizeDistance));
}

void CameraMode::DebugDraw() const {
    Engine::DebugDraw::Line(CameraPose().Position(), cameraTarget, Color::Red);
    Engine::DebugDraw::Line(cameraTarget, cameraTarget + CameraPose().Up(), Color::Green);
    Engine::DebugDraw::Line(cameraTarget, cameraTarget + CameraPose().Right(), Color::Yellow);
}

Transform& CameraMode::CameraPose() const {
    return ViewCamera->GetTransform();
}

void CameraMode::UpdateFOV() {
    ViewCamera->FieldOfView = config->GetFloat("FOV");
}

Vector3 CameraMode::GetOffsetPos() const {
    const Vector3 offset = config->IsVector3("TargetOffset") ? config->GetVector3("TargetOffset") : Vector3::Zero;
    return CameraMath::VectorXZ(CameraPose().Right()) * offset.x + Vector3::Up * offset.y +
           CameraMath::VectorXZ(CameraPose().Forward()) * offset.z;
}

Vector3 CameraMode::GetOffsetPos(Vector3 forward) const {
    const Vector3 offset = config->IsVector3("TargetOffset") ? config->GetVector3("TargetOffset") : Vector3::Zero;
    const Vector3 ahead = CameraMath::VectorXZ(forward);
    // Up crossed with ahead gives right: for a forward of (0, 0, 1) it is (1, 0, 0).
    return Vector3::Cross(Vector3::Up, ahead).Normalized() * offset.x + Vector3::Up * offset.y + ahead * offset.z;
}

void CameraMode::EaseDistanceTo(float allowedDistance) {
    const CameraCollision& collision = *CameraCollision::Instance();
    // The speed is a share of the remaining gap for each call, not for each second: from 5 towards
    // 3, a share of 0.5 gives 4, then 3.5.
    const float speed = targetDistance > allowedDistance ? collision.GetClipSpeed() : collision.GetReturnSpeed();
    targetDistance = Math::Lerp(targetDistance, allowedDistance, speed);
}

float CameraMode::DistanceToCameraTarget() const {
    return Vector3::Distance(CameraPose().Position(), cameraTarget);
}

}  // namespace Game::Cameras
