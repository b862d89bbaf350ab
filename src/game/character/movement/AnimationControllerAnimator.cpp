/*
 * Feeds the controller's state to the animator and turns the animator's root motion back into
 * movement of the body. UpdateAnimator writes the general flags and then calls ShowLocomotion and
 * ShowAttack, so nothing is written until the animator is initialized. ApplyRootMotion goes the
 * other way: it turns, climbs or drives the body, and hands over to SuperFlyMovement during super
 * flight. The halves share state: ShowAttack decides through useIKLook whether ApplyLook may act,
 * and the lookPos that ApplyLook refreshes is the point ApplyRootMotion turns towards.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ik/IkGoals.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/movement/HeroParameters.h"
#include "game/character/player/Player.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/blasts/Explosion.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/pools/PoolManager.h"

using namespace Engine;

namespace Game::Character {

void AnimationController::UpdateAnimator() {
    Animator& animator = *MainAnimator;
    if (!animator.IsInitialized()) {
        return;
    }
    // A plain jump or fall leaves this off, since he is then neither grounded, super flying nor
    // swimming.
    animator.ApplyRootMotion = AnimOnGround || IsSuperFlying || player->IsSwiming;
    animator.SetBool(HeroParameters::OnGround, AnimOnGround);
    // Flying stands for the flight on the rope, while IsFlying below stands for super flight.
    animator.SetBool(HeroParameters::Flying,
                     ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying);
    animator.SetBool(HeroParameters::NearWall, hasWall);
    animator.SetBool(HeroParameters::Gliding, gliding);
    animator.SetBool(HeroParameters::IsFlying, IsSuperFlying);
    animator.SetBool(HeroParameters::UseSuperheroLandings, useSuperheroLandings);

    // A robot walks along the sea bed.
    const bool isWading = player->IsTransformer && player->IsDrowning;
    animator.SetBool(HeroParameters::IsOnWater, player->IsSwiming && !isWading);
    if (player->IsTransformer) {
        animator.SetFloat(HeroParameters::GroundedSpeedMultiplier,
                          isWading ? advancedSettings.UnderWaterSpeedMult : advancedSettings.DefaultSpeedMult);
    }

    // Both flags are written only on a request and keep their values in between. Death wins when
    // both are asked for: Reset becomes false and Die true.
    if (input.reset || input.die) {
        animator.SetBool(HeroParameters::Reset, !input.die);
        animator.SetBool(HeroParameters::Die, input.die);
    }
    // CheckForObstacles raises climbTrigger for a low or a medium obstacle and no other, so "not
    // low" means medium here. The exchange consumes the flag, so one climb fires one trigger.
    if (std::exchange(climbTrigger, false)) {
        const bool isLow = obstacle.Type == ObstacleType::ObstacleLow;
        animator.SetTrigger(isLow ? HeroParameters::ClimbLow : HeroParameters::ClimbMedium);
    }
    ShowLocomotion();
    ShowAttack();
}

void AnimationController::ShowLocomotion() {
    constexpr float DampSeconds = 0.1f;
    constexpr float LeastForward = 0.1f;
    Animator& animator = *MainAnimator;
    animator.SetFloat(HeroParameters::Forward, forwardAmount, DampSeconds, Time::Delta());
    animator.SetFloat(HeroParameters::StrafeDir, strafeAmount);
    animator.SetBool(HeroParameters::Strafe, input.AttackState.Aim);
    animator.SetBool(HeroParameters::Sprint, input.sprint);
    // A forward amount of 0.05 without strafing counts as standing, while -0.2 counts as moving.
    // Strafing has no such threshold.
    animator.SetBool(HeroParameters::IsMoving, strafeAmount != 0.0f || std::abs(forwardAmount) > LeastForward);
    // While he aims, Turn and Crouch are not written and keep their last values.
    if (!input.AttackState.Aim) {
        animator.SetFloat(HeroParameters::Turn, turnAmount * turnAnimMult, DampSeconds, Time::Delta());
        animator.SetBool(HeroParameters::Crouch, animState == AnimState::Crouch);
    }

    if (AnimOnGround) {
        // The sign of JumpLeg tells which half of the run cycle he is in. A normalized time of 3.4
        // with an offset of 0.2 gives 3.6, which wraps to 0.6, so the forward amount is negated.
        const float cycle =
            Math::Repeat(animator.CurrentState().NormalizedTime + advancedSettings.runCycleLegOffset, 1.0f);
        animator.SetFloat(HeroParameters::JumpLeg, cycle < 0.5f ? forwardAmount : -forwardAmount);
    } else if (!player->IsSwiming) {
        animator.SetFloat(HeroParameters::Jump, velocity.y);
    }
    if (animSpeedMultiplier >= 1.0f && HasMove()) {
        animator.Speed = AnimOnGround && !IsSuperFlying ? animSpeedMultiplier : 1.0f;
    }
}

void AnimationController::ShowAttack() {
    Animator& animator = *MainAnimator;
    const AttackState& attack = input.AttackState;
    const bool wantsBlow = attack.MeleeAttackState != MeleeAttackState::None;
    // The ray in HasRobotInFront is cast only if a blow is wanted and a prefab is set. With a
    // target in reach the blow becomes an ordinary strike, so a wanted blow is always exactly one
    // of the two.
    const bool smashes = wantsBlow && SmashPrefab && !HasRobotInFront();
    const bool strikes = wantsBlow && !smashes;

    useIKLook = !smashes;
    animator.SetBool(HeroParameters::DoSmash, smashes);
    animator.SetBool(HeroParameters::DoMelee, strikes);
    if (strikes) {
        animator.SetFloat(HeroParameters::MeleeWeaponAttackSpeed, meleeWeaponAttackSpeedMultipler);
        animator.SetInt(HeroParameters::Melee, static_cast<int>(attack.MeleeAttackState));
        animator.SetInt(HeroParameters::MeleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
    }
    // meleePerformed still holds the value from before this call, so the crosshair stays hidden
    // for one more pass after a strike. Assigning it first would lose that pass.
    Weapons::TargetManager::Instance()->HideCrosshair = wantsBlow || meleePerformed;
    meleePerformed = strikes;

    animator.SetInt(HeroParameters::RangedWeaponType, static_cast<int>(attack.RangedWeaponType));
    animator.SetBool(HeroParameters::RangedWeaponShoot, attack.RangedAttackState == RangedAttackState::Shoot);
    animator.SetBool(HeroParameters::RangedWeaponRecharge, attack.RangedAttackState == RangedAttackState::Recharge);
}

bool AnimationController::HasRobotInFront() const {
    constexpr float Reach = 4.0f;
    const Transform& body = GetTransform();
    // The ray starts above the body's position by the length of the offset, whatever the offset's
    // direction: (0, 0.6, 0.8) lifts it by 1.
    const Ray ahead{body.Position() + body.Up() * player->NpcShootVectorOffset.Length(), body.Forward()};
    const auto hit = Physics::Raycast(ahead, Reach, Weapons::TargetManager::Instance()->ShootingLayerMask);
    return hit && (hit->GetObject().HasTag("Player") || hit->GetObject().HasTag("Robot"));
}

// SmashOffset is given in the body's own axes, so (0, 0, 2) puts the explosion two units ahead of
// him whichever way he faces.
void AnimationController::Smash() {
    if (SmashPrefab) {
        const Vector3 place = GetTransform().Position() + GetTransform().TransformDirection(SmashOffset);
        PoolManager::Instance()->GetFromPool<Effects::Explosion>(SmashPrefab, place)->Init(player, {GetObject()});
    }
}

// Gives the share of the remaining angle to turn in one call, for aiming on foot and in flight
// alike. Smoothed, a 0.02 second step gives 0.2, a fifth of what is left; otherwise the whole turn
// is made at once.
float AnimationController::AimTurnShare() const {
    constexpr float SmoothRate = 10.0f;
    return input.smoothAimRotation ? SmoothRate * Time::Delta() : 1.0f;
}

void AnimationController::ApplyRootMotion() {
    constexpr float LedgeClearance = 0.1f;
    if (isGetinOutState || !IsEnabled()) {
        return;
    }
    Transform& body = GetTransform();
    // Taken in body space before any turn below, because both the aiming turn and SuperFlyMovement
    // measure their angles from the present facing.
    const Vector3 look = body.InverseTransformDirection(lookPos - body.Position());
    if (animState == AnimState::MoveAim) {
        // A look of (1, 0, 1) lies 45 degrees to the right, of which a share of 0.2 turns him 9
        // degrees now.
        body.Rotate(Vector3::Up * (std::atan2(look.x, look.z) * Math::RadiansToDegrees * AimTurnShare()));
    } else if (animState == AnimState::Obstacle && startClimbEvent) {
        // This waits for ClimbStart, which also switches off gravity and the capsule so that
        // neither hinders the move. climbVelocity scales the smoothing time, so a larger value
        // brings him to the ledge more slowly.
        body.SetPosition(Vector3::SmoothDamp(body.Position(), obstacle.WallPoint + Vector3::Up * LedgeClearance,
                                             obstacleVelocity, Time::Delta() * climbVelocity, Time::Delta()));
    } else if (IsWallClimbing()) {
        const Vector3 climb = body.InverseTransformDirection(MainAnimator->Velocity());
        // Sideways and upward motion come from the animation, but the forward part is replaced by
        // a steady push into the wall. FaceWall sets reverseTurn where touching faces differ in
        // direction, and the push is then dropped.
        rbody->SetVelocity(body.TransformDirection(climb.WithZ(reverseTurn ? 0.0f : ClimbingForwardSpeed)));
    }

    if (IsSuperFlying) {
        SuperFlyMovement(look);
    } else {
        body.SetRotation(MainAnimator->RootRotation());
        if (AnimOnGround || player->IsSwiming) {
            // The animation's vertical motion is dropped, so on the ground and in water it drives
            // him only horizontally.
            rbody->SetVelocity(MainAnimator->Velocity().WithY(0.0f) * moveSpeedMultiplier);
        }
    }
    isAiming = (animState == AnimState::MoveAim || animState == AnimState::FlyAim) &&
               input.AttackState.RangedAttackState != RangedAttackState::Recharge;
}

void AnimationController::ApplyLook(IkGoals& goals) {
    if (!useIKLook || !IsEnabled()) {
        return;
    }
    const LookAtWeights* weights = &advancedSettings.IdlelookAtWeights;
    Vector2 offset;
    if (input.AttackState.Aim || input.AttackState.CanAttack) {
        weights = IsSuperFlying ? &advancedSettings.FlyAimlookAtWeights : &advancedSettings.AimlookAtWeights;
        if (const Ref<Weapons::Weapon> weapon = weaponController->CurrentWeapon()) {
            offset = weapon->AimOffset;
        }
    }
    // Without a target the last lookPos stays in use.
    if (lookTarget) {
        lookPos = lookTarget->Position();
    }

    const Transform& body = GetTransform();
    const float distance = Vector3::Distance(body.Position(), lookPos);
    // Scaling by distance keeps the offset at the same angle: 0.1 moves the point by 1 unit at 10
    // units away and by 2 at 20.
    goals.LookAtPosition = lookPos + (body.Right() * offset.x + body.Up() * offset.y) * distance;
    goals.LookAt = {weights->weight, weights->bodyWeight, weights->headWeight, weights->eyesWeight,
                    weights->clampWeight};
}

}  // namespace Game::Character
