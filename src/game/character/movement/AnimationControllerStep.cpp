/*
 * Runs one step of the hero's movement: `Move` takes the input, settles the animation state and
 * works out a velocity that goes back to the rigid body at the end. The methods hand their results
 * on through members such as `input`, `animState`, `AnimOnGround` and `velocity`, so the order of
 * the calls matters. Drive and turn come first, then capsule and rotation, then the ground check,
 * whose verdict picks the friction and either the airborne or the grounded handling. A jump begins
 * in the grounded handling and ends on landing, in a fast enough fall, or when flight takes over.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Gravity.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/movement/HeroParameters.h"
#include "game/character/movement/Upright.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/SurfaceSensor.h"

using namespace Engine;

namespace Game::Character {

void AnimationController::Move(const Input& controllerInput) {
    if (!MainAnimator) {
        return;
    }
    input = controllerInput;
    WaitForAFreshPushAfterTheTop();
    ManageSuperFlying();
    UpdateAnimState();
    if (!IsSuperFlying) {
        CheckForObstacles();
    }
    lookPos = input.lookPos;
    // From here on `velocity` is a working copy. The steps below change it, and the last line
    // writes it back, replacing whatever velocity the body holds by then.
    velocity = rbody->Velocity();

    ConvertMoveInput();
    TurnTowardsCameraForward();
    ScaleCapsule();
    ApplyExtraTurnRotation();
    AnimOnGroundCheck();
    SetFriction();

    // Flight sets the velocity itself, when the animator has had its turn.
    if (!IsSuperFlying) {
        if (!AnimOnGround && !player->IsSwiming) {
            HandleAirborneVelocities();
        } else if (ShouldStickToTheGround()) {
            HandleGroundedVelocities();
        }
        if (EnableClimbWalls) {
            WallClimbCheck();
        }
    }
    const bool hasRope = useRope || (IsSuperFlying && UseRopeWhileFlying);
    // Flying in a sprint suspends the rope, even where it may otherwise be used in flight.
    if (hasRope && !(animState == AnimState::Fly && input.sprint)) {
        HandleRopeStage();
    }
    if (weaponController && HasFinishedMoveThatNeedsHands()) {
        weaponController->TakeUpAfterMove();
    }

    UpdateAnimator();
    rbody->SetVelocity(velocity);
}

bool AnimationController::HasFinishedMoveThatNeedsHands() const {
    return AnimOnGround && !IsWallClimbing() && !ropeIsActive && !player->IsSwiming && animState != AnimState::Obstacle;
}

// Death wins over crouching, and crouching over aiming. Death is left only on a reset, and a jump
// only for flight; states without a case, such as `Obstacle`, pass through untouched and must be
// ended elsewhere.
void AnimationController::UpdateAnimState() {
    defAnimState = IsSuperFlying ? AnimState::Fly : AnimState::Move;
    switch (animState) {
        case AnimState::Move:
        case AnimState::MoveAim:
        case AnimState::Crouch:
        case AnimState::Fly:
        case AnimState::FlyAim:
            if (input.die) {
                animState = AnimState::Death;
            } else if (input.crouch && !IsInFlightState()) {
                animState = AnimState::Crouch;
            } else if (input.AttackState.Aim) {
                animState = IsInFlightState() ? AnimState::FlyAim : AnimState::MoveAim;
            } else {
                animState = defAnimState;
            }
            break;
        case AnimState::Death:
            if (input.reset) {
                animState = defAnimState;
            }
            break;
        case AnimState::Jump:
            if (IsSuperFlying) {
                animState = AnimState::Fly;
            }
            break;
        default:
            break;
    }
}

void AnimationController::ConvertMoveInput() {
    if (!input.sprint) {
        input.camMove *= moveToSprintMultiplier;
        input.inputMove *= moveToSprintMultiplier;
    }
    // Aiming or in slow flight he keeps his facing: the raw axes become forward and sideways
    // drive, and no turn comes from the stick.
    if (input.AttackState.Aim || (IsSuperFlying && !input.sprint)) {
        forwardAmount = input.inputMove.y;
        strafeAmount = input.inputMove.x;
        turnAmount = 0.0f;
        return;
    }
    // Otherwise the push is seen from his own body, and its angle becomes the turn in radians: a
    // push straight to his right, (1, 0, 0), gives atan2(1, 0), about 1.57.
    const Vector3 localMove = GetTransform().InverseTransformDirection(input.camMove);
    forwardAmount = localMove.z;
    strafeAmount = localMove.x;

    // The angle of a zero vector is half a turn when its z happens to be a negative zero.
    turnAmount = HasMove() ? std::atan2(localMove.x, localMove.z) : 0.0f;
}

// Adds to the turn that `ConvertMoveInput` has just set, so it must follow it. Only the forward
// drive counts as moving, so a pure sidestep still turns him to the look point. With
// `autoTurnSpeed` 2, a look point 90 degrees aside adds 90 * 2 * 0.001 = 0.18.
void AnimationController::TurnTowardsCameraForward() {
    constexpr float StandingDrive = 0.01f;
    constexpr float TurnForEachDegree = 0.001f;
    if (std::abs(forwardAmount) >= StandingDrive) {
        return;
    }
    const Vector3 look = GetTransform().InverseTransformDirection(lookPos - GetTransform().Position());
    const float angle = std::atan2(look.x, look.z) * Math::RadiansToDegrees;
    if (std::abs(angle) > advancedSettings.autoTurnThresholdAngle) {
        turnAmount += angle * advancedSettings.autoTurnSpeed * TurnForEachDegree;
    }
}

void AnimationController::ScaleCapsule() {
    constexpr float HeightSpeed = 4.0f;
    constexpr float Tolerance = 0.01f;
    float height = originalHeight;
    if (animState == AnimState::Crouch && AnimOnGround) {
        height *= advancedSettings.crouchHeightFactor;
    } else if (IsInFlightState()) {
        height *= advancedSettings.FlyHeightFactor;
    }

    const float step = HeightSpeed * Time::Delta();
    if (std::abs(capsule->Height() - height) > Tolerance) {
        capsule->SetHeight(Math::MoveTowards(capsule->Height(), height, step));
    }
    const Vector3 center = Vector3::Up * (height / 2.0f);
    if (!capsule->Center().Approximately(center)) {
        // The centre moves at half the pace of the height, which keeps the capsule's bottom in
        // place while it shrinks or grows: in 0.02 s the height changes by 0.08 and the centre by
        // 0.04.
        capsule->SetCenter(Vector3::MoveTowards(capsule->Center(), center, step / 2.0f));
    }
}

bool AnimationController::CanRotate() const {
    return animState == AnimState::Move || animState == AnimState::Crouch || animState == AnimState::Fly;
}

void AnimationController::ApplyExtraTurnRotation() {
    if (CanRotate() && turnAmount != 0.0f) {
        const float speed =
            Math::Lerp(advancedSettings.stationaryTurnSpeed, advancedSettings.movingTurnSpeed, forwardAmount);
        GetTransform().Rotate(Vector3::Up * (speed * turnAmount * Time::Delta()));
    }
}

void AnimationController::AnimOnGroundCheck() {
    constexpr int StepsBetweenFallSamples = 5;
    // While he passes an obstacle, the ground flag, gravity and fall samples stay as they were.
    if (animState == AnimState::Obstacle) {
        return;
    }
    if (player->IsSwiming && !ropeIsActive) {
        rbody->SetUsesGravity(false);
        animState = AnimState::Move;
        SetGliding(false);
    }

    const bool wasOnGround = AnimOnGround;
    // Just after take-off the sensor can still find the ground, and settling on it would end the
    // jump at once. So while he rises at half the jump speed or more, ground underfoot is ignored:
    // with `jumpPower` 12, from 6 upwards.
    const bool isLeavingTheGround = velocity.y >= jumpPower / 2.0f;
    if (!isLeavingTheGround && !IsSuperFlying && !player->IsSwiming) {
        rbody->SetUsesGravity(true);
    }
    if (!isLeavingTheGround || IsSuperFlying) {
        AnimOnGround = SurfaceSensor->AboveGround();
        if (AnimOnGround) {
            SettleOnGround();
        }
    } else if (!SurfaceSensor->AboveGround()) {
        // Thrown up by something other than a jump, such as the silk line.
        AnimOnGround = false;
    }

    if (!AnimOnGround) {
        // Renewed in each step off the ground; `CanJump` measures its pause after landing from it.
        lastAirTime = Time::Now();
    } else if (!wasOnGround && !IsSuperFlying) {
        // The landing reports the last stored sample, since contact may already have stopped the
        // fall in the current velocity. The sample is taken further down, after this call, and is
        // in his own axes, not the world's.
        OnFallImpactCallback.Emit(prevFallVelocity);
        velocity = {0.0f, velocity.y, 0.0f};
    }
    if (FUCounts >= StepsBetweenFallSamples) {
        prevFallVelocity = GetTransform().InverseTransformDirection(velocity);
        FUCounts = 0;
    }
}

// Draws him onto the ground surface and takes gravity off him, which `AnimOnGroundCheck` has
// switched on earlier in the same step. A landing jump is not drawn down yet, because the `Jump`
// state forbids sticking; the state ends here, and the next step settles him.
void AnimationController::SettleOnGround() {
    constexpr float StepProbeLength = 0.7f;
    constexpr float SlowestSettling = 0.1f;
    constexpr float WideGap = 0.2f;
    if (ShouldStickToTheGround() && !IsSuperFlying) {
        Transform& body = GetTransform();
        const Vector3 position = body.Position();
        const QueryFilter ground{advancedSettings.GroundLayerMask, Triggers::Ignore};
        // With a wall or a step close ahead he is not drawn down, nor while he still moves
        // upwards.
        if (velocity.y <= 0.0f && !Physics::Raycast({position, body.Forward()}, StepProbeLength, ground)) {
            const Vector3 footing = position.WithY(SurfaceSensor->CurrGroundSurfaceHeight());
            float pace = std::max(Vector3::Dot(velocity, body.Forward()), SlowestSettling);
            if (std::abs(footing.y - position.y) > WideGap) {
                // A wide gap closes much faster, as the sticky effect then counts twice. With an
                // effect of 5 and steps of 0.02 s, a standing man covers 0.1 * 0.02 * 5 = 0.01 m
                // of a narrow gap, but up to 5 * 0.02 * 5 = 0.5 m of a wide one, stopping at the
                // footing.
                pace = std::max(pace, advancedSettings.groundStickyEffect);
            }
            const float step = pace * Time::Delta() * advancedSettings.groundStickyEffect;
            body.SetPosition(Vector3::MoveTowards(position, footing, step));
        }
        SetUpright(body);
        SetGliding(false);
        rbody->SetUsesGravity(false);
    }
    if (animState == AnimState::Jump) {
        animState = defAnimState;
    }
}

bool AnimationController::HasMove() const {
    return input.camMove != Vector3::Zero;
}

void AnimationController::SetFriction() {
    // Standing, he grips the ground so as not to slide, and keeps whatever hold on his rotation he had.
    if (AnimOnGround && !IsSuperFlying && !HasMove()) {
        capsule->SetMaterial(advancedSettings.highFrictionMaterial);
        return;
    }
    capsule->SetMaterial(advancedSettings.zeroFrictionMaterial);
    rbody->SetLockedRotation(RotationLock::XZ);
}

bool AnimationController::ShouldStickToTheGround() const {
    return animState != AnimState::Jump && !IsWallClimbing() && !IsInFlightState() && !ropeIsActive &&
           !player->IsSwiming;
}

void AnimationController::HandleGroundedVelocities() {
    velocity = HasMove() ? velocity.WithY(0.0f) : Vector3::Zero;
    if (input.jump && CanJump()) {
        JumpEvent.Emit();
        AnimOnGround = false;
        animState = AnimState::Jump;
        // The push sets the sideways speed afresh, so the run-up is not carried over.
        // `input.camMove` has been scaled down by now unless he sprints, so a sprinting jump goes
        // further when that multiplier is below 1.
        velocity = (input.camMove * airSpeed).WithY(jumpPower);
    }
    CharacterModel->GetTransform().SetLocalRotation(Quaternion::Identity);
}

bool AnimationController::CanJump() const {
    constexpr float ProbeInset = 0.2f;
    constexpr float ProbeLength = 0.7f;
    const Vector3 up = GetTransform().Up();
    // The ray starts a little below the top of the bounds, so that a ceiling right at his head is
    // still ahead of it. With the top at 1.8 m it runs from 1.6 to 2.3 m, leaving 0.5 m to be
    // clear above him.
    const Ray headroom{capsule->WorldBounds().Max() - up * ProbeInset, up};
    if (DebugLog) {
        DebugDraw::Line(headroom.Origin, headroom.PointAt(ProbeLength));
    }
    const bool isFree = animState == AnimState::Move || animState == AnimState::Jump || IsWallClimbing() ||
                        animState == AnimState::GetInOutVehicle;
    return isFree && MainAnimator->IsInState(HeroStates::Grounded) &&
           Time::Now() > lastAirTime + advancedSettings.jumpRepeatDelayTime &&
           !Physics::Raycast(headroom, ProbeLength, advancedSettings.GroundLayerMask);
}

void AnimationController::HandleAirborneVelocities() {
    constexpr float ForwardDrift = 0.1f;  // metres a second gained in each step
    rbody->SetUsesGravity(!ropeIsActive && !IsWallClimbing());
    // With the multipliers on, the state picks the gravity and the push does not steer him;
    // otherwise the push bends his horizontal speed and the multiplier stays as it was.
    if (useGravityMults) {
        gravityMultiplier = animState == AnimState::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    } else {
        velocity = Vector3::Lerp(velocity, (input.camMove * airSpeed).WithY(velocity.y), Time::Delta() * airControl);
    }
    if (rbody->UsesGravity()) {
        // The body already falls under gravity once, so only the surplus is added: a multiplier of
        // 1 adds nothing, and 2 doubles the pull.
        rbody->AddForce(Physics::Gravity * (gravityMultiplier - 1.0f), ForceMode::Acceleration);
    }
    velocity += GetTransform().Forward() * ForwardDrift;

    const float fallSpeed = -rbody->Velocity().y;
    if (fallSpeed > jumpToFallSpeed && animState == AnimState::Jump) {
        // Back in `Move` he can stick to the ground as soon as he lands, and the multipliers, if
        // on, change to the falling one in the next step.
        animState = AnimState::Move;
    }
    SetGliding(fallSpeed > fallToGlideSpeed && EnoughHeightForGlide());
    velocity.y = std::max(velocity.y, -MaxFallSpeed);
}

// Has to run after `UpdateAnimState`, which stands him up again once crouch is released. It
// measures against the full standing height, not the shrunken capsule: with a height of 1.8 and a
// radius of 0.4, a ball of radius 0.2 rises from 0.2 to 1.8 m.
void AnimationController::PreventStandingInLowHeadroom() {
    const float radius = capsule->Radius() / 2.0f;
    const Ray upwards{GetTransform().Position() + Vector3::Up * radius, Vector3::Up};
    if (!input.crouch &&
        Physics::SphereCast(upwards, radius, originalHeight - radius, advancedSettings.GroundLayerMask)) {
        animState = AnimState::Crouch;
    }
}

}  // namespace Game::Character
