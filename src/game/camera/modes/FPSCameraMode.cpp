/*
 * Puts the camera at the target's eye point and turns it by look input, hiding the target if the
 * store asks for it. The direction lives in heading, which RotateCamera derives from the camera's
 * own forward and PostUpdate writes back. After a Reset the view follows the target until
 * activateTimeout runs out.
 */
#include "game/camera/modes/FPSCameraMode.h"

#include "engine/scene/Essentials.h"
#include "game/camera/config/Config.h"
#include "game/camera/modes/Steering.h"
#include "game/camera/utilities/Debug.h"
#include "game/input/InputManager.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(FPSCameraMode);

void FPSCameraMode::Describe(TypeBuilder<FPSCameraMode>& type) {
    type.Inherits<CameraMode>();
    type.State("targetHide", &FPSCameraMode::targetHide);
}

void FPSCameraMode::SetCameraTarget(Ref<Transform> target) {
    Connect();
    // The old target must be shown again before Target changes, as ShowTarget acts on the current
    // one.
    if (std::exchange(targetHide, false)) {
        ShowTarget(true);
    }
    Target = target;
    LookAsTargetDoes();
}

void FPSCameraMode::OnActivate() {
    LookAsTargetDoes();
    targetHide = false;
}

void FPSCameraMode::Reset() {
    constexpr float HoldSeconds = 0.1f;
    activateTimeout = HoldSeconds;
}

void FPSCameraMode::PostUpdate() {
    // This also stops the placement and the countdown, not just the turning.
    if (disableInput) {
        return;
    }
    // Touches the visibility on a change alone, and not until the hold is over.
    if (activateTimeout < 0.0f && config->GetBool("HideTarget") != targetHide) {
        targetHide = !targetHide;
        ShowTarget(!targetHide);
    }
    UpdateFOV();
    const Inputs::InputManager& input = *Inputs::InputManager::Instance();
    if (input.GetInput(Inputs::InputType::Rotate).Valid) {
        RotateCamera(input.GetInput(Inputs::InputType::Rotate, Vector2::Zero));
    }
    activateTimeout -= Time::Delta();
    CameraPose().SetForward(activateTimeout > 0.0f ? Target->Forward() : CameraMath::ToCartesian(heading));
    CameraPose().SetPosition(GetEyePos());
}

Vector3 FPSCameraMode::GetEyePos() const {
    return Target->Position() +
           (config->IsVector3("TargetOffset") ? config->GetVector3("TargetOffset") : Vector3::Zero);
}

void FPSCameraMode::ShowTarget(bool isShown) {
    if (Target) {
        Debug::SetVisible(Target->GetObject(), isShown, Inactive::Include);
    }
}

void FPSCameraMode::LookAsTargetDoes() {
    if (Target) {
        cameraTarget = Target->Position();
        CameraPose().SetPosition(GetEyePos());
        CameraPose().SetForward(Target->Forward());
        // A zero look takes the new direction into heading; without it PostUpdate would swing back
        // to the old one.
        RotateCamera({});
    }
}

void FPSCameraMode::RotateCamera(Vector2 look) {
    const CameraMath::Heading current = CameraMath::ToSpherical(CameraPose().Forward());
    // The limits come last, so that a large look step cannot overshoot them.
    heading = WithinPitchLimits(Turned(current, look * MouseLookScale, *config), *config);
}

}  // namespace Game::Cameras
