#include "engine/physics/Colliders.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/movement/Tweener.h"
#include "game/character/movement/Upright.h"
#include "game/character/powers/Rope.h"
#include "game/character/sensors/ClimbingSensors.h"
#include "game/combat/slots/WeaponController.h"

using namespace Engine;

namespace Game::Character {

bool AnimationController::CanClimb() const {
    const bool isOnHisFeet =
        animState == AnimState::Move || animState == AnimState::MoveAim || animState == AnimState::GetInOutVehicle;
    return EnableClimbOverObstacles && isOnHisFeet && AnimOnGround && !ropeIsActive;
}

bool AnimationController::IsClimbAngle(Vector3 surfaceNormal) const {
    return std::abs(surfaceNormal.y) < climbDotParameter;
}

void AnimationController::CheckForObstacles() {
    constexpr float Reach = 3.0f;
    constexpr float TurnSeconds = 0.3f;
    if (!input.jump || !CanClimb()) {
        return;
    }
    Transform& body = GetTransform();
    obstacle = ObstacleHelper::FindObstacle(body.Position(), body.Forward(), Reach, Reach, ObstaclesLayerMask);
    const bool isLow = obstacle.Type == ObstacleType::ObstacleLow;
    if (!isLow && obstacle.Type != ObstacleType::ObstacleMedium) {
        return;
    }
    animState = AnimState::Obstacle;
    climbTrigger = true;
    startClimbEvent = false;
    climbVelocity = isLow ? advancedSettings.climbVelocityLow : advancedSettings.climbVelocityMedium;
    obstacleVelocity = {};
    Tweener::Instance()->RotateTo(body, Quaternion::LookRotation(-obstacle.WallNormal.WithY(0.0f)), TurnSeconds);
}

void AnimationController::ClimbStart() {
    startClimbEvent = true;
    rbody->SetUsesGravity(false);
    capsule->SetEnabled(false);
}

void AnimationController::ClimbEnd() {
    startClimbEvent = false;
    animState = defAnimState;
    rbody->SetUsesGravity(true);
    capsule->SetEnabled(true);
}

void AnimationController::SetHasWall(bool isThere) {
    if (std::exchange(hasWall, isThere) != isThere) {
        const Ref<Cameras::CameraMode> mode = Cameras::CameraManager::Instance()->GetCurrentCameraMode();
        mode->SetCameraConfigMode(isThere ? "WallClimb" : "Default");
    }
}

void AnimationController::WallClimbCheck() {
    if (AnimOnGround) {
        SetHasWall(false);
    } else {
        CheckClimbSensors();
    }
    if (!IsWallClimbing()) {
        return;
    }
    if (input.jump && WallNormal != Vector3::Zero) {
        JumpOffTheWall();
    } else if ((AnimOnGround || !hasWall) && !tweening) {
        // The step over the top ends the climb itself (`StandOnTheTop`): the wall falls away under the sensors as he
        // rises past its edge, and a climb let go there left him in the air over the edge with the stick still
        // pushing him on.
        animState = AnimState::Move;
    }
}

void AnimationController::CheckClimbSensors() {
    const ClimbingSensors::Reading reading =
        climbingSensors ? climbingSensors->CheckWall() : ClimbingSensors::Reading();
    SetHasWall(reading.HasWall);
    if (hasWall && animState == AnimState::Jump && rbody->Velocity().y > 0.0f) {
        weaponController->PutAwayForMove();
    } else if (reading.ShouldClimbToTop && IsWallClimbing() && !tweening) {
        ClimbOntoTheTop();
    } else if (hasWall && !tweening && !input.jump && ropeState != RopeShootState::FlyStarting) {
        StartWallClimb();
    }
}

void AnimationController::ClimbOntoTheTop() {
    constexpr float StepIn = 1.0f / 1.5f;
    constexpr float Seconds = 0.2f;
    Transform& body = GetTransform();
    const Vector3 top = body.TransformPoint(climbingSensors->TopPoint->LocalPosition() + Vector3::Forward * StepIn);
    tweening = true;
    Tweener::Instance()->MoveTo(body, top, Seconds, [self = Ref<AnimationController>(this)] {
        if (self) {
            self->StandOnTheTop();
        }
    });
}

void AnimationController::StandOnTheTop() {
    constexpr float Above = 0.5f;  // metres over the feet from which the roof is looked for
    constexpr float Below = 2.0f;  // and under them: the edge lay up to a body's height over where the climb stood
    tweening = false;
    // A jump off the wall or a rope shot during the step over took him elsewhere.
    if (!IsWallClimbing()) {
        return;
    }
    // The climb ends here, on his feet on the roof's edge: the speed at which he climbed would otherwise throw him up
    // over the edge and on across a narrow roof while the stick still pushes, and over its far side in one go.
    Transform& body = GetTransform();
    const Vector3 feet = body.Position();
    const QueryFilter ground{advancedSettings.GroundLayerMask, Triggers::Ignore};
    if (const std::optional<RayHit> roof =
            Physics::Raycast({feet + Vector3::Up * Above, Vector3::Down}, Above + Below, ground)) {
        body.SetPosition(roof->Point);
        AnimOnGround = true;
    }
    rbody->SetVelocity(Vector3::Zero);
    velocity = Vector3::Zero;
    animState = defAnimState;
    SetHasWall(false);
    heldOverTheTop = IsStickPushed(input.inputMove);
}

void AnimationController::WaitForAFreshPushAfterTheTop() {
    if (!heldOverTheTop) {
        return;
    }
    // A leap is a fresh move of its own, and goes where the stick points.
    if (!IsStickPushed(input.inputMove) || input.jump) {
        heldOverTheTop = false;
        return;
    }
    input.camMove = {};
    input.inputMove = {};
    input.sprint = false;
}

void AnimationController::StartWallClimb() {
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    animState = AnimState::WallClimb;
    rbody->SetUsesGravity(false);
    strafeAmount = input.inputMove.x;
    forwardAmount = input.inputMove.y;
    if (rope && rope->RopeEnabled()) {
        rope->Disable();
    }
}

void AnimationController::FaceWall(const Contact& contact) {
    constexpr float SameFace = 0.8f;
    // A ceiling or a ledge that he touches beside the wall is a contact of its own, and may come after the wall's:
    // it must not forget the wall, or a jump off it would go unanswered.
    const auto isWallPoint = [this](const ContactPoint& point) { return IsClimbAngle(point.Normal); };
    if (std::ranges::none_of(contact.Points(), isWallPoint)) {
        return;
    }
    WallNormal = {};
    reverseTurn = false;
    for (const ContactPoint& point : contact.Points()) {
        if (WallNormal != Vector3::Zero && Vector3::Dot(WallNormal, point.Normal) < SameFace) {
            reverseTurn = true;
        }
        if (IsClimbAngle(point.Normal)) {
            WallNormal += point.Normal;
        }
    }
    if (WallNormal != Vector3::Zero && hasWall) {
        WallNormal = WallNormal.Normalized();
        FaceUpright(GetTransform(), -WallNormal);
    }
}

void AnimationController::JumpOffTheWall() {
    animState = defAnimState;
    climbingSensors->DisableSensorsForJumpOffTheWall();
    rbody->AddForce(WallNormal * JumpOffTheWallForce, ForceMode::Impulse);
}

}  // namespace Game::Character
