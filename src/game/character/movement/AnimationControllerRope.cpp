/*
 * Runs the rope as a small state machine stepped by HandleRopeStage. ShootRope looks along the aim
 * for something to hold, and HookOnto turns a hit into either a flight to a wall or a drag of an
 * object. A flight waits in FlyStarting, is pulled along in Flying, and ends on the wall through
 * RopeFlyFinish or early through RopeFlyCancel. ropeIsActive outranks ropeState: once it is
 * cleared, the next step falls back to Default.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/movement/HeroParameters.h"
#include "game/character/movement/Upright.h"
#include "game/character/player/Player.h"
#include "game/character/powers/Rope.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/slots/WeaponController.h"
#include "game/core/sound/PointSoundManager.h"

using namespace Engine;

namespace Game::Character {

void AnimationController::HandleRopeStage() {
    if (!gliding) {
        CharacterModel->GetTransform().SetLocalRotation(Quaternion::Identity);
    }
    // Code that drops the rope, such as a missed shot, may clear only ropeIsActive; the state is
    // brought into line here before the switch reads it.
    if (!ropeIsActive) {
        ropeState = RopeShootState::Default;
    }
    if (flyCameraEnabled && (AnimOnGround || IsWallClimbing())) {
        flyCameraEnabled = false;
        const Ref<Cameras::CameraManager> cameras = Cameras::CameraManager::Instance();
        cameras->ResetCameraMode();
        if (hasWall) {
            // SetHasWall sets the wall view only when hasWall changes, so after the mode is reset
            // it has to be set again here, on the mode that is now current.
            cameras->GetCurrentCameraMode()->SetCameraConfigMode("WallClimb");
        }
    }
    HideShowButtons();

    if (!ropeIsActive) {
        if (!input.shootRope || !HasRopeCooledDown()) {
            return;
        }
        if (IsWallClimbing()) {
            // Leaving the wall first changes animState, without which HookOnto would refuse to
            // drag anything.
            JumpOffTheWall();
        }
        // Set before the switch, because ShootRope clears it again when the shot cannot start or
        // misses.
        ropeIsActive = true;
    }
    switch (ropeState) {
        case RopeShootState::FlyStarting:
            RopeFlyStart();
            break;
        case RopeShootState::DragStarting:
            Drag();
            break;
        case RopeShootState::Flying:
            RopeFlying();
            break;
        case RopeShootState::Default:
            if (input.shootRope) {
                ShootRope();
            }
            break;
    }
}

void AnimationController::HideShowButtons() {
    constexpr float ShowDelay = 0.5f;
    if (SprintButton) {
        SprintButton->SetActive(!ropeIsActive && !IsWallClimbing());
    }
    const bool canShoot = player->stats.stamina->Current >= StaminaCost && animState != AnimState::MoveAim;
    if (!canShoot) {
        // Restarts the delay, so the buttons come back only after shooting has been possible for a
        // while, and do not flicker when stamina hovers around the cost.
        activateTimer = 0.0f;
    }
    for (const Ref<SceneObject>& button : ShootRopeButtons) {
        if (button && !canShoot) {
            button->SetActive(false);
        } else if (button && !button->IsSwitchedOn()) {
            ActivateObjectWithDelay(*button, ShowDelay);
        }
    }
}

void AnimationController::ActivateObjectWithDelay(SceneObject& object, float delay) {
    // Counts one physics step per call: with a step of 0.02, a single waiting button appears after
    // about 25 calls for a delay of 0.5.
    activateTimer += Time::PhysicsStep;
    if (activateTimer >= delay) {
        object.SetActive(true);
        activateTimer = 0.0f;
    }
}

// A new shot has to wait until the animator has left both the drag and the fail state.
bool AnimationController::RopeAnimationsFinished() const {
    return !MainAnimator->IsInState(HeroStates::RopeDrag) && !MainAnimator->IsInState(HeroStates::Fail);
}

bool AnimationController::HasRopeCooledDown() const {
    return Time::Now() - cooldownStartTime > cooldownTime;
}

void AnimationController::RopeFlyReshoot() {
    // The old flight is dropped first, so a shot that misses does not leave the state at Flying.
    ropeState = RopeShootState::Default;
    ShootRope();
}

void AnimationController::ShootRope() {
    constexpr float NearestTarget = 1.0f;
    constexpr float SteepestAim = 0.1f;  // as its horizontal share, so that a shot straight up has an end
    if (!RopeAnimationsFinished()) {
        ropeIsActive = false;
        return;
    }
    if (!HasRopeCooledDown()) {
        return;
    }
    // The cooldown runs from the shot itself, whether it hits or misses.
    cooldownStartTime = Time::Now();
    PointSoundManager::Instance()->PlaySoundAtPoint(GetTransform().Position(), TypeOfSound::RopeShoot);

    const Vector2 mark = Weapons::TargetManager::Instance()->RopeAimPosition().XY();
    const Ray aim = Cameras::CameraManager::Instance()->ViewCamera->ScreenPointToRay(mark);
    // Stretches the ray so that its horizontal length is the allowed distance. With a limit of 30,
    // an aim whose horizontal share is 0.6 reaches 50, and a shot straight up is held to 300.
    const float reach = maxRopeXZDistance / std::max(aim.Direction.XZ().Length(), SteepestAim);
    FaceUpright(GetTransform(), aim.Direction);
    for (const RayHit& hit :
         Physics::RaycastAll(aim, reach, WallsLayerMask | DragLayerMask | DoNotShootThroughThisLayerMask)) {
        if (DoNotShootThroughThisLayerMask.Contains(hit.GetObject().Layer())) {
            // A blocking layer ends the search, which relies on the hits coming nearest first:
            // what lies behind it must not be hooked.
            break;
        }
        const bool isHimself = hit.GetObject().HasTag("Player") || hit.Collider->Body() == rbody;
        // Hits on himself or closer than one unit are passed over, and when HookOnto refuses a hit
        // the search goes on to the next.
        if (!isHimself && hit.Distance >= NearestTarget && HookOnto(hit)) {
            return;
        }
    }

    // Remembered for HasRopeMissedWithin.
    ropeMissedAt = Time::Now();
    rope->ShootFail(aim.Direction, reach, ropeExpandTime, ropeStraighteningTime);
    if (AnimOnGround || IsSuperFlying) {
        MainAnimator->SetTrigger(HeroParameters::RopeFail);
    }
    ropeIsActive = false;
}

bool AnimationController::HasRopeMissedWithin(float seconds) const {
    return Time::Now() - ropeMissedAt < seconds;
}

bool AnimationController::HookOnto(const RayHit& hit) {
    const int layer = hit.GetObject().Layer();
    // Stored before the hit is accepted, so after a miss this may hold a refused hit.
    target = hit;
    if (!IsSuperFlying && EnableClimbWalls && WallsLayerMask.Contains(layer) && IsClimbAngle(hit.Normal)) {
        // The flight aims at the shifted point, while the rope itself is shot at the real one.
        target.Point -= targetOffset;
        rope->ShootTarget(hit.Point, ropeExpandTime, ropeStraighteningTime);
        BeginRopeFlyStage();
        return true;
    }
    if (DragLayerMask.Contains(layer) && !IsWallClimbing() && !gliding) {
        Transform& thing = hit.Collider->GetTransform();
        // The offset is measured from the object's position along world axes and is handed to the
        // rope together with the object, which may move.
        movingTargetOffset = hit.Point - thing.Position();
        rope->ShootMovingTarget(thing, movingTargetOffset, ropeExpandTime, ropeStraighteningTime);
        BeginDragStage();
        return true;
    }
    return false;
}

void AnimationController::BeginRopeFlyStage() {
    constexpr float HopSpeed = 10.0f;
    rbody->SetUsesGravity(false);
    player->stats.stamina->SetAmount(-StaminaCost);
    startTime = Time::Now();
    ropeState = RopeShootState::FlyStarting;
    MainAnimator->SetTrigger(HeroParameters::ShootRopeFly);
    // From the ground he hops first. AnimOnGround must be cleared, since RopeFlying cancels the
    // flight as soon as it finds him grounded.
    if (AnimOnGround) {
        velocity.y = HopSpeed;
        AnimOnGround = false;
        JumpEvent.Emit();
    }
}

void AnimationController::BeginDragStage() {
    player->stats.stamina->SetAmount(-StaminaCost);
    startTime = Time::Now();
    ropeState = RopeShootState::DragStarting;
    MainAnimator->SetTrigger(HeroParameters::ShootRopeDrag);
}

Vector3 AnimationController::ToRopeTarget() const {
    return target.Point - GetTransform().Position();
}

void AnimationController::RopeFlyStart() {
    if (Time::Now() - startTime <= flyStartDelay) {
        return;
    }
    // With a wall already at hand there is no flight. CheckClimbSensors starts no climb during
    // FlyStarting, so it is done here, and the trigger is withdrawn so that the flight animation
    // does not play late.
    if (hasWall) {
        MainAnimator->ResetTrigger(HeroParameters::ShootRopeFly);
        animState = AnimState::WallClimb;
        EndRopeStage();
        return;
    }
    SetGliding(false);
    velocity = {};
    Cameras::CameraManager::Instance()->SetMode(Cameras::Modes::Type::Fly, true);
    flyCameraEnabled = true;
    // One push starts him off; RopeFlying then adds a steady pull at each step.
    rbody->AddForce(ToRopeTarget().Normalized() * ropeStartForce, ForceMode::Impulse);
    ropeState = RopeShootState::Flying;
}

void AnimationController::RopeFlying() {
    constexpr float LevelBand = 0.5f;
    constexpr float StepsToArrival = 10.0f;
    const Vector3 way = ToRopeTarget();
    GetTransform().LookAt(target.Point);
    rbody->AddForce(way.Normalized() * ropeForce);
    weaponController->PutAwayForMove();
    // Within half a unit of the target's height, the controller's own velocity takes over the
    // horizontal speed.
    if (std::abs(way.y) < LevelBand && rbody->Velocity().y != 0.0f) {
        velocity = rbody->Velocity().WithY(0.0f);
    }

    // The order matters: ground, wall or a jump ends the flight before arrival is considered, and
    // a new shot is taken only if neither applies.
    if (AnimOnGround || hasWall || input.jump) {
        RopeFlyCancel();
    } else if (way.Length() < rbody->Velocity().Length() * Time::Delta() * StepsToArrival) {
        RopeFlyFinish();
    } else if (input.shootRope && HasRopeCooledDown()) {
        // LookAt has tilted the body towards the target, so it is straightened before the next
        // shot.
        SetUpright(GetTransform());
        RopeFlyReshoot();
    }
}

void AnimationController::RopeFlyFinish() {
    constexpr float WallDistance = 0.5f;
    velocity = {};
    rbody->SetVelocity({});
    animState = AnimState::WallClimb;
    // Places him half a unit out from the target point along the wall's normal, and then turns him
    // to face the wall, ready to climb.
    GetTransform().SetPosition(target.Point + target.Normal * WallDistance);
    FaceUpright(GetTransform(), -target.Normal);
    EndRopeStage();
}

// Unlike RopeFlyFinish this leaves the velocity alone, so he keeps the speed of the flight.
void AnimationController::RopeFlyCancel() {
    FaceUpright(GetTransform(), GetTransform().Forward());
    EndRopeStage();
}

// Shared by all the ways a flight ends, so that state, flag and the rope itself are put away
// together.
void AnimationController::EndRopeStage() {
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    rope->Disable();
}

}  // namespace Game::Character
