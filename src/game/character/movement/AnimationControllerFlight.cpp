/*
 * Steers gliding and super flight. ManageSuperFlying compares the player's flying state with
 * IsSuperFlying and starts or stops the flight when they differ; the stop gives back the drag and
 * the invulnerability that the start took. While the flight lasts, SuperFlyMovement turns the
 * body, bends the course away from ground and walls, and passes it to SetFlightVelocity. Wall
 * contact reaches it through collisionNormal and resetNearWalls.
 */
#include "engine/effects/Cape.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/movement/Upright.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/SurfaceSensor.h"

using namespace Engine;

namespace Game::Character {

// The dead zone is tested per axis and not by length: (0.08, 0.08) is at rest, while (0.1, 0) is a
// push.
bool AnimationController::IsStickPushed(Vector3 stick) {
    constexpr float DeadZone = 0.1f;
    return std::abs(stick.x) >= DeadZone || std::abs(stick.y) >= DeadZone;
}

// The camera and the cape change only when the state does, but the velocity is rebuilt on every
// call that asks for gliding, so the glide follows the stick.
void AnimationController::SetGliding(bool setGliding) {
    if (setGliding != gliding) {
        gliding = setGliding;
        // HandleRopeStage reads this flag to put the camera back when he lands or takes hold of a
        // wall.
        flyCameraEnabled = setGliding;
        if (const Ref<Cape> cape = CharacterModel ? CharacterModel->FindInChildren<Cape>() : nullptr) {
            cape->Streamlined = gliding;
        }
        if (gliding) {
            Cameras::CameraManager::Instance()->SetMode(Cameras::Modes::Type::Fly);
        } else {
            Cameras::CameraManager::Instance()->ResetCameraMode();
        }
    }
    if (gliding) {
        const Vector3 heading = GetTransform().Forward().WithY(0.0f).Normalized();
        // Only the horizontal part is replaced; the vertical speed is carried through.
        velocity = (heading * superheroAirSpeed + input.camMove * superheroFastAirSpeed).WithY(velocity.y);
    }
}

bool AnimationController::EnoughHeightForGlide() const {
    constexpr float ProbeLift = 0.1f;
    const Ray down{GetTransform().Position() + Vector3::Up * ProbeLift, Vector3::Down};
    // Once he glides the answer stays true, so nearing the ground does not end the glide from
    // here. The ray starts 0.1 above his position, so a minimum of 3 asks for 2.9 clear units
    // beneath it.
    return gliding || !Physics::Raycast(down, MinHeightForGlide, {advancedSettings.GroundLayerMask, Triggers::Ignore});
}

void AnimationController::ManageSuperFlying() {
    if (!UseSuperFly) {
        return;
    }
    if (player->IsFlying()) {
        SetGliding(false);
        if (!IsSuperFlying) {
            StartSuperFlying();
        }
    } else if (IsSuperFlying) {
        StopSuperFlying();
    }
}

void AnimationController::StartSuperFlying() {
    constexpr float FlightDrag = 1.0f;
    rbody->SetDrag(FlightDrag);
    // The holds flags record what this flight really claimed. The settings may change in mid-air,
    // and the release must match the claim and not the setting.
    holdsCollisionInvulnerability = RDCollInvulOnFly;
    if (holdsCollisionInvulnerability) {
        player->SetRDCollInvul(true);
    }
    holdsExplosionInvulnerability = RDExpInvulOnFly;
    if (holdsExplosionInvulnerability) {
        player->SetRDExpInvul(true);
    }
    SwitchFlyButtons();
    IsSuperFlying = true;
    StartSuperFlyEvent.Emit();
}

void AnimationController::StopSuperFlying() {
    ResetDrag();
    ResetCollisionNormal();
    ReleaseFlightInvulnerability();
    SwitchFlyButtons();
    // The flag changes before the event goes out, so listeners already see the flight as over, but
    // they run before the body and capsule are set upright.
    IsSuperFlying = false;
    StopSuperFlyEvent.Emit();
    SetUpright(GetTransform());
    SetCapsuleToVertical();
}

// The exchanges make a second call harmless and leave alone an invulnerability that the flight
// never claimed.
void AnimationController::ReleaseFlightInvulnerability() {
    if (std::exchange(holdsCollisionInvulnerability, false)) {
        player->SetRDCollInvul(false);
    }
    if (std::exchange(holdsExplosionInvulnerability, false)) {
        player->SetRDExpInvul(false);
    }
}

// Switching this off in flight releases the claim at once, while switching it on takes effect at
// the next start.
void AnimationController::SetCollisionInvulStatus(bool status) {
    RDCollInvulOnFly = status;
    if (!status && std::exchange(holdsCollisionInvulnerability, false)) {
        player->SetRDCollInvul(false);
    }
}

void AnimationController::SetExplosionInvulStatus(bool status) {
    RDExpInvulOnFly = status;
    if (!status && std::exchange(holdsExplosionInvulnerability, false)) {
        player->SetRDExpInvul(false);
    }
}

void AnimationController::ResetCollisionNormal() {
    collisionNormal = {};
    // Makes the next SuperFlyMovement count as near a wall once more, although the normal is
    // already cleared.
    resetNearWalls = true;
}

void AnimationController::SwitchFlyButtons() {
    // A second switch within the cooldown is ignored. With a cooldown of 1, a start at 10.0 flips
    // the buttons and a stop at 10.4 does not, which AutoResetFlyButtons can later put right.
    if (Time::Now() < FlyInputsCDstart + FlyInputsCD) {
        return;
    }
    FlyInputsCDstart = Time::Now();
    for (const Ref<SceneObject>& button : FlyInputs) {
        if (button) {
            button->SetActive(!button->IsSwitchedOn());
        }
    }
}

void AnimationController::AutoResetFlyButtons() {
    // The first button speaks for the whole list; if it is null or the list is empty, nothing is
    // reset.
    const bool areHidden = !FlyInputs.empty() && FlyInputs.front() && !FlyInputs.front()->IsSwitchedOn();
    if (!areHidden || Time::Now() < FlyInputsCDstart + FlyInputsCD) {
        return;
    }
    for (const Ref<SceneObject>& button : FlyInputs) {
        if (button) {
            button->SetActive(true);
        }
    }
}

void AnimationController::SuperFlyMovement(Vector3 lookDelta) {
    constexpr float SurfacingRate = 2.0f;
    Transform& body = GetTransform();
    rbody->SetUsesGravity(false);
    // The exchange must stand first: behind a true normal test it would be skipped, and the flag
    // would linger into a later call.
    flyNearWalls = std::exchange(resetNearWalls, false) || collisionNormal != Vector3::Zero;
    turnAnimMult = flyNearWalls ? -1.0f : 1.0f;

    Vector3 course = cameraTransform->Forward();
    Vector3 angles = (body.Rotation() * RequestedFlightTurn(lookDelta)).EulerAngles();
    const bool pushesOn = input.inputMove.y > 0.0f;
    const bool isNearSurface = AnimOnGround || SurfaceSensor->AboveWater() || SurfaceSensor->InWater();
    if (isNearSurface) {
        angles.x = std::min(angles.x, MaxAngleNearTheGround);
        if (pushesOn) {
            course.y = std::max(course.y, 0.0f);
        }
    }
    if (SurfaceSensor->InWater()) {
        const Vector3 surface = body.Position().WithY(SurfaceSensor->CurrWaterSurfaceHeight());
        // At 0.02 seconds a step this closes 4 percent of the remaining depth, so he rises gently.
        body.SetPosition(Vector3::Lerp(body.Position(), surface, SurfacingRate * Time::Delta()));
    }
    if (flyNearWalls && pushesOn && Vector3::Dot(course, collisionNormal) < 0.0f) {
        // Only a course into the wall is bent. With a normal of (0, 0, -1), the course (0.6, 0,
        // 0.8) loses its z and is normalized to (1, 0, 0), so he slides along at full speed.
        course = Vector3::ProjectOnPlane(course, collisionNormal).Normalized();
    }

    if (input.sprint) {
        if (!flyNearWalls) {
            body.SetEulerAngles(angles.WithZ(0.0f));
        }
        SetCapsuleToHorizontal();
    } else {
        const Quaternion upright = Quaternion::Euler(0.0f, angles.y, 0.0f);
        body.SetRotation(Quaternion::Slerp(body.Rotation(), upright, Time::Delta() * FlyRotationLerpMult));
        SetCapsuleToVertical();
    }

    // With the stick at rest he coasts, and drag slows him.
    if (IsStickPushed(input.inputMove)) {
        SetFlightVelocity(course, isNearSurface);
    }
}

// A sprint asks only for pitch and other flight only for yaw. The minus sign lifts the nose
// towards a point above him. With the stick at rest and no aim he keeps his heading, wherever the
// look point goes.
Quaternion AnimationController::RequestedFlightTurn(Vector3 lookDelta) const {
    const float degrees = Math::RadiansToDegrees * AimTurnShare();
    if (input.sprint) {
        return Quaternion::Euler(-std::atan2(lookDelta.y, lookDelta.z) * degrees, 0.0f, 0.0f);
    }
    if (IsStickPushed(input.inputMove) || input.AttackState.Aim) {
        return Quaternion::Euler(0.0f, std::atan2(lookDelta.x, lookDelta.z) * degrees, 0.0f);
    }
    return Quaternion::Identity;
}

void AnimationController::SetFlightVelocity(Vector3 course, bool isNearSurface) {
    if (input.sprint) {
        // Away from the surface a sprint goes where the body points; near it the course is used,
        // which SuperFlyMovement keeps from dipping while he pushes on.
        const Vector3 direction = isNearSurface ? course : GetTransform().Forward();
        rbody->SetVelocity(direction * (forwardAmount * SuperFlySprintSpeed));
        return;
    }
    // This picks only the size of the speed; whether he goes along the course or against it comes
    // from the sign of forwardAmount.
    const float speed = input.inputMove.y < 0.0f ? SuperFlyBackwardsSpeed : SuperFlySpeed;
    rbody->SetVelocity(course * (forwardAmount * speed) +
                       cameraTransform->Right() * (strafeAmount * SuperFlyStrafeSpeed));
}

}  // namespace Game::Character
