#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/character/AttackState.h"
#include "game/character/movement/AdvancedSettings.h"

namespace Engine {
class Animator;
class FrictionMaterial;
struct IkGoals;
class RigidBody;
}  // namespace Engine
namespace Game::Character {
class HitEntity;
class Player;
}  // namespace Game::Character

namespace Game::Enemy {

class BaseNPC;

/// Moves the body of a fighting person as the brain asks: by root motion on the ground, and by physics in the air.
class SmartHumanoidAnimationController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SmartHumanoidAnimationController>& type);

    struct Input {
        Engine::Vector3 CamMove;    ///< direction times speed, in the world
        Engine::Vector3 InputMove;  ///< while aiming: x sideways, y forwards
        Engine::Vector3 LookPos;
        bool SmoothAimRotation = false;
        bool AimTurn = false;
        Character::AttackState AttackState;
    };

    static constexpr float MaxCheckGroundVerticalVelocity = 5.0f;  ///< m/s; rising at half of it skips the check
    static constexpr float AirSpeed = 6.0f;                        ///< m/s
    static constexpr float AirControl = 2.0f;                      ///< a second
    static constexpr float AnimSpeedMultiplier = 1.0f;
    static constexpr float HeroRoom = 1.15f;          ///< metres from the hero's middle: both pictures' reach
    static constexpr float HeroRoomWithAGun = 1.35f;  ///< the same while he holds a gun out before him

    Engine::Ref<Engine::Transform> LookTarget;  ///< overrides the brain's look point
    bool DebugLog = false;
    float AutoTurnThresholdAngle = 100.0f;  ///< degrees to the look point from which he turns on the spot
    float AutoTurnSpeed = 2.0f;
    float StationaryTurnSpeed = 180.0f;  ///< degrees a second for each radian still to turn
    float MovingTurnSpeed = 360.0f;      ///< the same
    float MoveSpeedMultiplier = 1.0f;
    Engine::LayerMask GroundLayerMask;  ///< what he stands on, and cannot see through
    float GroundStickyEffect = 1.0f;    ///< m/s at which he is pulled down to the ground
    Engine::Ref<Engine::FrictionMaterial> ZeroFrictionMaterial;
    Engine::Ref<Engine::FrictionMaterial> HighFrictionMaterial;
    float GravityMultiplier = 2.0f;
    Character::LookAtWeights LookAtWeights;
    Engine::Signal<float> OnFallImpactCallback;    ///< at a landing, with its speed
    Engine::Ref<Engine::SceneObject> SmashPrefab;  ///< a template: the blast of a robot's blow on the ground

    /// While he is being pulled out of a vehicle.
    bool CantMove() const;

    void Init(BaseNPC& npc);
    void DeInit();
    void Move(const Input& request);

    /// Plays the way out of a vehicle.
    void StartInCar(int vehicleType, bool forceGet, bool deadInCar);

    void Smash(Engine::Ref<Character::HitEntity> initiator,
               const Engine::List<Engine::Ref<Engine::SceneObject>>& ignoredObjects);
    bool HasRobotInFront() const;

private:
    void ConvertMoveInput();
    void Turn();
    void GroundCheck();
    void StickToGround(Engine::Vector3 groundPoint);
    void SetFriction();
    void HandleVelocity();
    void UpdateAnimator();
    void ShowAttack();
    void ApplyRootMotion();
    Engine::Vector3 KeepRoom(Engine::Vector3 stride) const;
    static float RoomFromTheHero(Character::Player& hero);
    static float HalfRoomOf(const Engine::Collider& body, bool isRobot);
    void Look(Engine::IkGoals& goals) const;
    bool IsStandingStill() const { return input.CamMove == Engine::Vector3::Zero; }

    Engine::Ref<Engine::Animator> controlledAnimator;
    Engine::Ref<Engine::RigidBody> rbody;
    Engine::Ref<Engine::Collider> mainCollider;
    Engine::Ref<Engine::FrictionMaterial> quietMaterial;  ///< the collider's own
    Engine::Ref<Engine::Transform> rootTransform;
    Input input;
    Engine::Vector3 velocity;
    float turnAmount = 0.0f;
    float forwardAmount = 0.0f;
    float strafeAmount = 0.0f;
    bool onGround = false;
};

}  // namespace Game::Enemy
