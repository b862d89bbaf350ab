#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/input/InputFilter.h"

namespace Engine {
class NavigationAgent;
class Projector;
}  // namespace Engine

namespace Game::Inputs {
class InputManager;
}  // namespace Game::Inputs

namespace Game::Character {
class AnimationController;
class HitEntity;
class Human;
}  // namespace Game::Character

namespace Game::Character::CharacterController {

/// A stand-in who walks without animation: with the stick behind the third-person camera, to the waypoint under the
/// overhead ones, and not at all under the others.
class DummyPlayer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DummyPlayer>& type);

    Engine::Ref<Engine::Transform> cam;
    Engine::Ref<Inputs::InputManager> inputManager;
    Engine::Vector3 targetPos;

    void UpdateThirdPersonController();
    void UpdateRPG();
    void UpdateRTS();

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    /// Takes the clicked goal in every frame, since a click can begin and end between two physics steps.
    void OnAfterFrame() override;

private:
    bool WalksToWaypoints() const;
    void WalkToWaypoint();
};

/// Sends a character where the player clicks, and into a fight with whomever was clicked on.
class AIController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AIController>& type);

    float AttackDistance = 5.0f;         ///< metres
    float TargetChangeTolerance = 1.0f;  ///< metres that a new goal must lie from the last
    float Speed = 100.0f;
    float TargetLookOffset = 1.4f;  ///< metres above the feet that he looks from

    void Activate(bool isActive);
    void UpdateInput();
    void SetTarget(Engine::Vector3 point);
    void UpdateEnemyTarget();
    Engine::Vector3 SmoothVelocityVector(Engine::Vector3 velocity);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::NavigationAgent> agent;
    Engine::Ref<AnimationController> animController;
    Engine::Vector3 targetPos;
    Engine::Ref<Inputs::InputManager> inputManager;
    Engine::Ref<Human> human;
    Inputs::MovingAverage<Engine::Vector2> velocityFilter;
    Engine::Ref<HitEntity> enemyTarget;
    bool attackEnemy = false;
    bool stickMove = false;
};

}  // namespace Game::Character::CharacterController

namespace Game::Character::Extras {

/// A mark cast on the ground where a character is sent: it pulses twice, narrowing, and stays.
class RTSProjector final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RTSProjector>& type);

    static inline Engine::Ref<RTSProjector> Instance;

    float AnimTimeout = 0.6f;  ///< seconds of the two pulses
    float Distance = 3.0f;     ///< metres above the point
    float FovMax = 30.0f;      ///< degrees
    float FovMin = 10.0f;

    void Enable();
    void Disable();
    void Project(Engine::Vector3 point, Engine::Color color);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Projector> projector;
    float timeout = 0.0f;  ///< seconds of pulsing left
};

}  // namespace Game::Character::Extras
