#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/vehicle/parts/Impact.h"

namespace Engine {
class Animator;
class BoxCollider;
class RigidBody;
}  // namespace Engine

namespace Game::Character {
class AnimationController;
class HitEntity;
class TunnelGuard;
}  // namespace Game::Character

namespace Game::Enemy {
class BaseNPC;
}

namespace Game {

enum class TransformerForm { Robot, Car };

/// Lets a robot, the hero or an NPC, fold into a pooled car and unfold again, where there is room.
/// The robot rides hidden in its car, and the two have one health between them.
class Transformer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Transformer>& type);

    bool DebugLog = false;
    Engine::Ref<Engine::SceneObject> robotModel;
    Engine::Ref<Engine::SceneObject> transformationModel;  ///< shown instead while it folds or unfolds
    float timeToTPose = 0.3f;                              ///< seconds before the folding begins
    float timeToTransformation = 3.54f;                    ///< seconds
    Engine::Ref<Engine::SceneObject> carPrefab;
    Engine::Vector3 carOffset;                                ///< where the car stands, along the robot's axes
    Engine::Ref<Engine::BoxCollider> transformationCollider;  ///< of the car's size; it grows during the folding
    bool isPlayer = false;
    float animationDirection = 1.0f;   ///< the speed of the animation while unfolding
    Engine::LayerMask SpaceCheckMask;  ///< what can be in the way
    float transformationTryCD = 1.0f;  ///< seconds between attempts

    TransformerForm currentForm = TransformerForm::Robot;
    bool transformating = false;

    /// Does nothing a second time, until `DeInit`.
    void Init(TransformerForm form);
    void DeInit();

    /// Changes into the other form. A robot that has come as a car names that car, and whom it is to attack.
    void Transform(Engine::Ref<Engine::SceneObject> existingCar = nullptr,
                   Engine::Ref<Character::HitEntity> target = nullptr);
    /// Makes the hero a robot again at once.
    void ResetToRobotForm();

    bool EnoughSpaceForCar() const;
    bool EnoughSpaceForRobot() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactBegin(const Engine::Contact& contact) override;

private:
    Engine::Routine FoldIntoCar();
    Engine::Routine UnfoldIntoRobot(Engine::Ref<Engine::SceneObject> existingCar,
                                    Engine::Ref<Character::HitEntity> target);
    void BeginAnimation(float speed);
    void EndAnimation();
    void TakeCar();
    void LeaveDriversSeat();
    void LeaveCar();
    void StandAsRobot();
    void WakeNpc(Engine::Ref<Character::HitEntity> target);
    Engine::Vector3 WorldCarOffset() const;
    void Report(const char* step) const;

    Engine::Ref<Engine::Animator> mainAnimator;
    Engine::Ref<Engine::Animator> transformAnimator;
    Engine::Ref<Character::AnimationController> mainController;
    Engine::Ref<Enemy::BaseNPC> baseNpc;
    Engine::Ref<Character::HitEntity> owner;
    Engine::Ref<Character::TunnelGuard> tunnelGuard;
    Engine::Ref<Engine::RigidBody> rb;
    Engine::Ref<Engine::SceneObject> car;
    Engine::Vector3 trColSize;  ///< the collider as it was authored
    Engine::Vector3 trColCenter;
    float transformationStartTime = 0.0f;
    float transformationTryTime = -Engine::Math::Infinity;
    Vehicle::LightHitCooldown lightHits;
    bool inited = false;
};

}  // namespace Game
