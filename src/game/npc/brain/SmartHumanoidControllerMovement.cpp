/*
 * Turns the latest decision into one movement request per frame. ProceedMove gets a direction from
 * ChooseDirection, which smooths the way to the next corner or away from the enemy and, unless he
 * is attacking, bends it round obstacles. The triggers' flags gather between frames and are
 * cleared once used, while evadeTimer and stashedMoveVector carry a side step on over later
 * frames.
 */
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/HitEntity.h"
#include "game/npc/brain/SmartHumanoidAnimationController.h"
#include "game/npc/brain/SmartHumanoidController.h"

using namespace Engine;

namespace Game::Enemy {

// Flags are only ever added here, so that reports from several triggers between two frames do not
// wipe each other out.
void SmartHumanoidController::UpdateSensorInfo(HumanoidSensorType sensor) {
    frontBlocked = frontBlocked || sensor == HumanoidSensorType::Front;
    rightBlocked = rightBlocked || sensor == HumanoidSensorType::Right;
    leftBlocked = leftBlocked || sensor == HumanoidSensorType::Left;
}

void SmartHumanoidController::DropSensorStatus() {
    frontBlocked = false;
    rightBlocked = false;
    leftBlocked = false;
}

void SmartHumanoidController::ProceedMove() {
    constexpr float TurnOnlySpeed = 0.01f;
    const Vector3 position = rootTransform->Position();
    const Vector3 toEnemy = (enemyTargetPosition - position).Normalized();

    Vector3 direction;
    Vector3 lookPoint = enemyTargetPosition;
    float wantedSpeed = 0.0f;
    if (moveToDestination) {
        direction = ChooseDirection();
        const bool hasWay = direction != Vector3::Zero;
        wantedSpeed = hasWay ? moveSpeed : 0.0f;
        lookPoint = position + (hasWay ? direction : rootTransform->Forward());
    } else {
        NavMeshAgent->Stop();
        if (enemyTarget) {
            direction = toEnemy;
            // A tiny speed keeps CamMove from being zero, so the request carries a direction
            // towards the enemy and does not count as standing still. Each place that sets
            // moveToDestination to true also sets moveSpeed again.
            moveSpeed = TurnOnlySpeed;
        }
    }

    const bool isStrafing = strafeTimer > 0.0f;
    if (isStrafing) {
        direction = toEnemy;
        wantedSpeed = 0.0f;
        strafeTimer -= Time::Delta();
    }
    // At a frame of 0.02 seconds this closes 4% of the gap: from 0 towards 1 the first step gives
    // 0.04.
    smoothedSpeed = Math::Lerp(smoothedSpeed, wantedSpeed, LerpMult * Time::Delta());

    AnimationController->Move({.CamMove = direction * moveSpeed,
                               .InputMove = {isStrafing ? 1.0f : 0.0f, smoothedSpeed, 0.0f},
                               .LookPos = lookPoint + Vector3::Up * TargetHeightOffset,
                               .SmoothAimRotation = true,
                               .AimTurn = true,
                               .AttackState = currentAttackState});
    DropSensorStatus();
}

/// Zero when he has nowhere to go.
Vector3 SmartHumanoidController::ChooseDirection() {
    const Vector3 position = rootTransform->Position();
    if (currentActionState == ActionState::RunOut && enemyTarget) {
        const Vector3 away = SmoothVelocityVector((position - enemyTarget->GetTransform().Position()).Normalized());
        return CalculateMoveVectorWithObstaclesAvoid(away, true, RunOutEvadeTime);
    }
    // The agent's stopping distance keeps him at arm's length from the one he runs at, where he would else carry on
    // into him until his next decision.
    if (!NavMeshAgent->HasPath() || NavMeshAgent->HasArrived()) {
        return Vector3::Zero;
    }
    const Vector3 ahead = SmoothVelocityVector((NavMeshAgent->SteeringTarget() - position).Normalized());
    if (attackEnemy) {
        // Nor does he shove one who already stands in his way: a crowd keeps its ring round the one it fights.
        return frontBlocked ? Vector3::Zero : ahead;
    }
    return CalculateMoveVectorWithObstaclesAvoid(ahead, true, EvadeTime);
}

Vector3 SmartHumanoidController::SmoothVelocityVector(Vector3 direction) {
    velocityFilter.AddSample(direction.XZ());
    const Vector2 smoothed = velocityFilter.GetValue();
    // Normalized again, because mixing differing directions can shorten the vector, and the caller
    // multiplies it by the speed.
    return Vector3{smoothed.x, 0.0f, smoothed.y}.Normalized();
}

Vector3 SmartHumanoidController::CalculateMoveVectorWithObstaclesAvoid(Vector3 direction, bool countDown,
                                                                       float evadeTime) {
    // While the timer runs, the stored direction replaces the wanted one. Without it he would turn
    // back into the obstacle as soon as the flag was cleared.
    if (evadeTimer > 0.0f) {
        if (stashedMoveVector == Vector3::Zero) {
            stashedMoveVector = direction;
        }
        direction = stashedMoveVector;
        evadeTimer -= countDown ? Time::Delta() : 0.0f;
        if (evadeTimer <= 0.0f) {
            stashedMoveVector = Vector3::Zero;
        }
    }
    if (frontBlocked) {
        // He steps left only if the right alone is blocked, and otherwise right. Facing along z
        // with a direction of (0, 0, 1), he gets about (0.71, 0, 0.71), which is 45 degrees aside;
        // if still blocked, the bend is added to the stored direction and the timer starts anew.
        const float side = rightBlocked && !leftBlocked ? -1.0f : 1.0f;
        direction = (direction + rootTransform->Right() * side).Normalized();
        stashedMoveVector = direction;
        evadeTimer = evadeTime;
    }
    return direction;
}

}  // namespace Game::Enemy
