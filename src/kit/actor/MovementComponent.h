/*
 * Declares an actor's movement, with its settings open to the editor or other code and its
 * progress kept private. Steps, tweens and the controller are separate routes that share `speed`
 * only in part: tweens take their own duration or rate. `StopMove` ends a tween and clears the
 * moving flag, but leaves the falling speed alone.
 */
#pragma once

#include <optional>

#include "engine/scene/Layers.h"
#include "kit/actor/BaseComponent.h"

namespace Engine {
class CharacterController;
}  // namespace Engine

namespace Pellum::Framework {

/// Moves an actor by steps, by tweens, or through a character controller with a gravity of its own.
class MovementComponent final : public BaseComponent, public IMovementComponent {
public:
    static void Describe(Engine::TypeBuilder<MovementComponent>& type);

    float speed = 10.0f;  ///< metres a second

    // It falls only with both switches on.
    bool isPhysic = false;
    bool useGravity = false;
    // Needed for gravity and also for `MovePhysics`, which uses it whatever the two switches say.
    Engine::Ref<Engine::CharacterController> characterController;
    Engine::LayerMask layerMask;                      ///< the ground
    Engine::Ref<Engine::Transform> groundCheckPoint;  ///< at the feet
    float radius = 0.3f;                              ///< of the test for ground
    // Acceleration added to the vertical speed each frame; negative pulls down.
    float gravity = -30.0f;

    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    bool IsLocked() const override { return isLocked; }
    // Set by steps as well as tweens, whereas `Moving()` knows of tweens only.
    bool IsMoving() const override { return isMoving; }
    Engine::Vector3 CurrentDirection() const override { return currentDirection; }
    void MoveTo(Engine::Vector3 target) override;
    void MoveDirection(Engine::Vector3 direction) override;
    Engine::Tween MoveTweening(Engine::Vector3 position, float duration, Completion done, bool,
                               Engine::Ease ease) override;
    Engine::Tween MoveTweeningX(float x, float duration, Completion done, bool, Engine::Ease ease) override;
    Engine::Tween MoveTweeningBaseSpeed(Engine::Vector3 position, float perSecond, Completion done, bool,
                                        Engine::Ease ease) override;
    Engine::Tween MoveTweeningBaseSpeed_X(float x, float perSecond, Completion done, bool, Engine::Ease ease) override;
    void StopMove() override;
    void Lock(bool locked) override { isLocked = locked; }
    bool Moving() const override { return tween.has_value(); }
    void MovePhysics(Engine::Vector3 direction) override;

protected:
    void OnFrame() override;

private:
    Engine::Tween Adopt(Engine::Tween started, Completion done, Engine::Ease ease);
    void StepTo(Engine::Vector3 position, Engine::Vector3 direction);

    bool isLocked = false;
    bool isMoving = false;
    // Unit length. After `MoveTo` it is in world axes, after `MoveDirection` in the object's own.
    Engine::Vector3 currentDirection;
    std::optional<Engine::Tween> tween;
    // Gravity changes only `y`, and it carries over from frame to frame until ground is met.
    Engine::Vector3 velocity;
    Engine::Vector3 _lastPostion;
};

}  // namespace Pellum::Framework
