/*
 * Moves an actor in three ways: frame steps that write the transform, tweens on the actor's
 * transform, and calls to a character controller. Steps and tweens set `isMoving`, which stays set
 * after arrival until `StopMove`. The lock is consulted by `MoveTo` and `MoveDirection` alone, so
 * tweens, `MovePhysics` and gravity go on while it is set.
 */
#include "kit/actor/MovementComponent.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/core/utilities/Vector3Extension.h"

using namespace Engine;

namespace Pellum::Framework {

namespace {

// Serves as the arrival test in `MoveTo` and the zero test in `MoveDirection`, so that no step is
// taken, nor a direction normalized, for a negligible difference.
bool IsSamePlace(Vector3 first, Vector3 second) {
    constexpr double SquaredTolerance = 1e-4;
    return Game::Vector3Extension::Compare(first, second, SquaredTolerance);
}

}  // namespace

REGISTER_CLASS(MovementComponent);

void MovementComponent::Describe(TypeBuilder<MovementComponent>& type) {
    type.Field("speed", &MovementComponent::speed);
    type.Field("isPhysic", &MovementComponent::isPhysic);
    type.Field("useGravity", &MovementComponent::useGravity);
    type.Field("characterController", &MovementComponent::characterController);
    type.Field("layerMask", &MovementComponent::layerMask);
    type.Field("groundCheckPoint", &MovementComponent::groundCheckPoint);
    type.Field("radius", &MovementComponent::radius);
    type.Field("gravity", &MovementComponent::gravity);
    type.State("isLocked", &MovementComponent::isLocked);
    type.State("isMoving", &MovementComponent::isMoving);
    type.State("velocity", &MovementComponent::velocity);
    type.Method("MoveTo", &MovementComponent::MoveTo);
    type.Method("MovePhysics", &MovementComponent::MovePhysics);
    type.Method("StopMove", &MovementComponent::StopMove);
}

void MovementComponent::OnFrame() {
    if (!isPhysic || !useGravity) {
        return;
    }
    // Time enters twice, first turning acceleration into speed and then speed into distance. From
    // rest with gravity -30 and a frame of 0.02 s, the speed becomes -0.6 and the move -0.012.
    velocity.y += gravity * Time::Delta();
    characterController->Move(velocity * Time::Delta());
    // Tested only when falling, so ground near the feet does not cancel an upward speed. Without
    // the reset the speed would keep growing while the actor stands.
    if (velocity.y < 0.0f &&
        !Physics::OverlapSphere(groundCheckPoint->Position(), radius, {layerMask, Triggers::Ignore}).empty()) {
        velocity.y = 0.0f;
    }
}

void MovementComponent::MovePhysics(Vector3 direction) {
    characterController->Move(direction * speed * Time::Delta());
}

void MovementComponent::MoveDirection(Vector3 direction) {
    if (!isLocked && !IsSamePlace(direction, Vector3::Zero)) {
        StepTo(GetTransform().Position() + GetTransform().TransformDirection(direction) * speed * Time::Delta(),
               direction);
    }
}

void MovementComponent::MoveTo(Vector3 target) {
    const Vector3 position = GetTransform().Position();
    if (!isLocked && !IsSamePlace(position, target)) {
        // At speed 10 and a frame of 0.02 s, the step limit is 0.2.
        const Vector3 next = Vector3::MoveTowards(position, target, speed * Time::Delta());
        StepTo(next, next - position);
    }
}

void MovementComponent::StepTo(Vector3 position, Vector3 direction) {
    isMoving = true;
    currentDirection = direction.Normalized();
    _lastPostion = GetTransform().Position();
    GetTransform().SetPosition(position);
}

Tween MovementComponent::MoveTweening(Vector3 position, float duration, Completion done, bool, Ease ease) {
    return Adopt(Tween::Move(Actor()->Trans(), position, duration), std::move(done), ease);
}

Tween MovementComponent::MoveTweeningX(float x, float duration, Completion done, bool, Ease ease) {
    return Adopt(Tween::MoveX(Actor()->Trans(), x, duration), std::move(done), ease);
}

Tween MovementComponent::MoveTweeningBaseSpeed(Vector3 position, float perSecond, Completion done, bool, Ease ease) {
    // The rate travels in the duration's place, and `BySpeed` has it read as a speed: 5 means 5
    // metres a second, not 5 seconds.
    return MoveTweening(position, perSecond, std::move(done), false, ease).BySpeed();
}

Tween MovementComponent::MoveTweeningBaseSpeed_X(float x, float perSecond, Completion done, bool, Ease ease) {
    return MoveTweeningX(x, perSecond, std::move(done), false, ease).BySpeed();
}

Tween MovementComponent::Adopt(Tween started, Completion done, Ease ease) {
    isMoving = true;
    // Replaces the stored tween, so `StopMove` afterwards reaches the latest one only.
    tween = started.WithEase(ease).OnComplete(this, std::move(done));
    return *tween;
}

void MovementComponent::StopMove() {
    isMoving = false;
    // The member is emptied before `Kill` runs, so `Moving()` is already false by then. A default
    // `Tween` stands in when none was stored.
    std::exchange(tween, std::nullopt).value_or(Tween()).Kill();
}

}  // namespace Pellum::Framework
