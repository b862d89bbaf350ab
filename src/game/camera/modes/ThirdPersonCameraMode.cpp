/*
 * Runs an orbiting camera that follows its target, swings back behind it and pulls the view onto
 * an aimed target. In a frame, `PostUpdate` first takes the look input into `heading`, then lets
 * movement bend yaw and pitch, and then `UpdateDir` turns the heading into a direction and places
 * the camera. The order matters: `UpdateFollow` measures the speed that `UpdateYRotation` reads,
 * and `UpdateAutoAim` comes last because it corrects the finished pose and not the heading.
 */
#include "game/camera/modes/ThirdPersonCameraMode.h"

#include "engine/scene/Essentials.h"
#include "game/camera/config/Config.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/input/InputManager.h"

using namespace Engine;

namespace Game::Cameras {

using Inputs::InputManager;
using Inputs::InputType;

REGISTER_CLASS(ThirdPersonCameraMode);
REGISTER_CLASS(ThirdPersonCameraModeBIG);

void ThirdPersonCameraMode::Describe(TypeBuilder<ThirdPersonCameraMode>& type) {
    type.Inherits<FollowCameraMode>();
    type.Field("AutoReset", &ThirdPersonCameraMode::AutoReset);
    type.Field("AutoResetTimeout", &ThirdPersonCameraMode::AutoResetTimeout);
    type.Field("AutoResetSpeed", &ThirdPersonCameraMode::AutoResetSpeed);
    type.Field("AutoAimSensitivity", &ThirdPersonCameraMode::AutoAimSensitivity);
    type.Field("AutoAimDuration", &ThirdPersonCameraMode::AutoAimDuration);
    type.Field("disableInputCamera", &ThirdPersonCameraMode::disableInputCamera);
    type.State("hasRotated", &ThirdPersonCameraMode::hasRotated);
    type.State("currentAutoAimPerformed", &ThirdPersonCameraMode::currentAutoAimPerformed);
}

void ThirdPersonCameraMode::OnActivate() {
    FollowCameraMode::OnActivate();
    targetVelocity = 0.0f;
}

void ThirdPersonCameraMode::GameUpdate() {
    FollowCameraMode::GameUpdate();
    if (FollowsRigidly()) {
        targetPos = targetFilter.GetValue();
    }
}

void ThirdPersonCameraMode::PostUpdate() {
    if (disableInput) {
        return;
    }
    BeginPlacing();
    const InputManager& input = *InputManager::Instance();
    if (input.GetInput(InputType::Rotate).Valid) {
        RotateCamera(input.GetInput(InputType::Rotate, Vector2::Zero));
        // Stays true after the input ends, since the swing back comes only later;
        // `UpdateAutoReset` clears it.
        hasRotated = hasRotated || rotationInput;
    }
    UpdateFollow();
    UpdateDistance();
    UpdateYRotation();
    UpdateDir();
    UpdateAutoAim();
}

void ThirdPersonCameraMode::UpdateFollow() {
    constexpr float LongestStep = 5.0f;  // metres; more is a teleport
    constexpr float RadiansPerMetre = 0.2f;
    // Measured where the picture is, or the view would halt in every frame that has no physics step.
    const Vector3 shownPos = targetPos + ShownShift();
    // With frames of 0.02 s, a walk of 0.1 m gives 5 m/s, while a teleport of 40 m counts as 5 m
    // and gives 250 m/s, not 2000.
    targetVelocity = std::min((shownPos - lastTargetPos).XZ().Length(), LongestStep) / Time::Delta();
    lastTargetPos = shownPos;

    const float sideways = InputManager::Instance()->GetInput(InputType::Move, Vector2::Zero).Normalized().x;
    // Speed times frame time is the way covered, so the yaw depends on metres and not on the frame
    // rate: 0.1 m straight sideways at a `FollowCoef` of 1 turns it by 0.02 radians. A
    // `rotationInputTimeout` of 0 or less stops this, and 1 or more gives it in full.
    heading.Yaw += Math::Clamp01(rotationInputTimeout) * targetVelocity * config->GetFloat("FollowCoef") * sideways *
                   Time::Delta() * RadiansPerMetre;
}

void ThirdPersonCameraMode::UpdateYRotation() {
    constexpr float SlowestMovement = 0.1f;
    // A standing target leaves the pitch as the player set it. At 5 m/s, an `AutoYRotation` of 0.2
    // and 0.02 s, the pitch covers up to 0.02 of its way back.
    if (!rotationInput && targetVelocity > SlowestMovement) {
        const float share = Math::Clamp01(targetVelocity * config->GetFloat("AutoYRotation") * Time::Delta());
        heading.Pitch = Math::Lerp(heading.Pitch, DefaultPitch(), Math::Clamp01(rotationInputTimeout) * share);
    }
}

void ThirdPersonCameraMode::UpdateDir() {
    if (StepActivation()) {
        heading = {TargetYaw(), DefaultPitch()};
    }
    PlaceCamera(UpdateAutoReset(CameraMath::ToCartesian(heading)));
}

// Returns the direction unchanged unless a swing is due. `StepResetTimeout` stands before the test
// of `hasRotated`, so it is called in each frame with `AutoReset` on, even when there is nothing
// to swing back.
Vector3 ThirdPersonCameraMode::UpdateAutoReset(Vector3 direction) {
    constexpr float CloseEnough = 0.1f;  // radians
    constexpr float SwingRate = 10.0f;
    // The swing waits until the time is not just used up but past.
    if (!AutoReset || StepResetTimeout(AutoResetTimeout) >= 0.0f || !hasRotated) {
        return direction;
    }
    const CameraMath::Heading goal{TargetYaw(), DefaultPitch()};
    // The yaw difference is wrapped first: 3.1 and -3.1 are 6.2 apart as numbers but only about
    // 0.08 as angles, which is close enough. Clearing the flag ends the swing from the next frame
    // on.
    if (std::abs(CameraMath::ToPIRange(goal.Yaw - heading.Yaw)) < CloseEnough &&
        std::abs(goal.Pitch - heading.Pitch) < CloseEnough) {
        hasRotated = false;
    }
    const Quaternion swing = Quaternion::FromTo(direction, CameraMath::ToCartesian(goal));
    // Takes a share of the whole swing: 0.02 s at a speed of 1 covers a fifth of it.
    return Quaternion::Slerp(Quaternion::Identity, swing, Time::Delta() * AutoResetSpeed * SwingRate) * direction;
}

void ThirdPersonCameraMode::UpdateAutoAim() {
    const Ref<Weapons::TargetManager> targets = Weapons::TargetManager::Instance();
    if (!targets || !targets->UseAutoAim) {
        return;
    }
    const Ref<Transform> aimedAt = targets->AutoAimTarget;
    if (aimedAt && !aimedAt->GetObject().IsActive()) {
        return;
    }
    // A missing target counts as not aiming and so readies the pull for the next time, whereas an
    // inactive one has returned above with the state untouched.
    const bool isAiming = aimedAt && InputManager::Instance()->GetInput(InputType::Aim, false);
    if (currentAutoAimPerformed && !isAiming) {
        currentAutoAimPerformed = false;
        currentAutoAimDuration = 0.0f;
    } else if (!currentAutoAimPerformed && isAiming) {
        const Vector3 toTarget = aimedAt->Position() + targets->TargetLocalOffset() - CameraPose().Position();
        // Shots go through the crosshair, which rests above the middle of the screen and drifts toward the target, so
        // the pull brings the crosshair onto the target, not the middle of the view: else the round passes over him.
        const Quaternion crosshairOntoTarget = Quaternion::FromTo(targets->CrosshairRay().Direction, toTarget);
        // Not normalised: the further the target, the harder the pull.
        const Vector3 pull = crosshairOntoTarget * CameraPose().Forward() * toTarget.Length();
        // The length of `pull` weighs in the blend. At a sensitivity of 1 and 0.02 s, a target 25
        // m away adds 0.5 against 0.98 of the old forward, about a third of a small angle; one 2 m
        // away adds 0.04, about a twenty-fifth.
        CameraPose().SetForward(Vector3::Lerp(CameraPose().Forward(), pull, AutoAimSensitivity * Time::Delta()));
        currentAutoAimDuration += Time::Delta();
        currentAutoAimPerformed = currentAutoAimDuration >= AutoAimDuration;
    }
}

}  // namespace Game::Cameras
