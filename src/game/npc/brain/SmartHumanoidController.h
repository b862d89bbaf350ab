#pragma once

#include "engine/math/Vector.h"
#include "engine/navigation/NavigationPath.h"
#include "game/character/AttackState.h"
#include "game/character/WeaponKinds.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/input/InputFilter.h"
#include "game/npc/ActionType.h"
#include "game/npc/BaseControllerNPC.h"

namespace Engine {
class NavigationAgent;
}
namespace Game::Character {
class HitEntity;
}

namespace Game::Enemy {

class BaseStatusNPC;
class SmartHumanoidAnimationController;
class SmartHumanoidWeaponController;

enum class ActionState { None, Waypoints, Enemy, RunOut };
enum class HumanoidSensorType { Front, Right, Left };

/// The combat brain. Twice a second it picks the nearest of its targets and decides, by the person's temperament,
/// whether to attack, chase, flee, search or calm down. In every frame it carries that out.
class SmartHumanoidController final : public BaseControllerNPC {
public:
    static void Describe(Engine::TypeBuilder<SmartHumanoidController>& type);

    using Target = Engine::Ref<Character::HitEntity>;

    static constexpr float TargetHeightOffset = 1.4f;         ///< metres from the ground to what he looks at
    static constexpr float LerpMult = 2.0f;                   ///< how fast his speed follows the wish, a second
    static constexpr float RunOutSpeedCounter = 2.5f;         ///< factor on the speed while sprinting away
    static constexpr float TargetCornersError = 1.0f;         ///< m² within which a corner is the path's end
    static constexpr float AimDelay = 2.0f;                   ///< seconds for which the aim is held
    static constexpr float StrafeTime = 1.0f;                 ///< seconds of stepping aside for a clear shot
    static constexpr float BackToTargetSearchingTime = 0.5f;  ///< counted down by one physics step a decision
    static constexpr float BackToDummyTime = 3.0f;            ///< seconds of searching before he calms down
    static constexpr float EvadeTime = 1.0f;                  ///< seconds of a side step while chasing
    static constexpr float RunOutEvadeTime = 5.0f;            ///< and while fleeing
    static constexpr float AirAttackDistanceCounter = 2.0f;   ///< factor on a gun's range against a flier
    static constexpr float SlowUpdatePeriod = 0.5f;           ///< seconds between decisions
    static constexpr float FlyingCheckHigh = 1.0f;            ///< squared metres of height that make a flier

    bool DebugLog = false;
    ActionType NPCActionType = ActionType::Coward;  ///< taken from the person
    float WalkSpeed = 0.5f;                         ///< as the animator's "Forward"
    float RunSpeed = 1.0f;                          ///< the same
    float SprintDurationTime = 2.0f;                ///< seconds; taken from the person
    float RangeAttackDistance = 15.0f;              ///< metres; taken from his last gun
    float MeleeWeaponDistance = 2.0f;               ///< metres within which he prefers to strike
    float MeleeAttackDistance = 3.4f;               ///< metres from which he strikes
    bool IsManiac = false;                          ///< attacks all but friends on sight, not only the hostile
    bool VehiclesAsTargets = false;
    Engine::Ref<SmartHumanoidAnimationController> AnimationController;
    Engine::Ref<SmartHumanoidWeaponController> WeaponController;
    Engine::Ref<Engine::Collider> AutoAimTrigger;
    Engine::Ref<Engine::NavigationAgent> NavMeshAgent;

    float FollowDistance() const;

    /// The brains that are in charge of somebody now, between `Init` and `DeInit`, in no particular order. Only these
    /// can have a target, so a question of who fights whom asks these few rather than everybody in the city.
    static const Engine::List<Engine::Ref<SmartHumanoidController>>& InCharge();

    /// Whom he is in charge of, or none.
    const Engine::Ref<BaseNPC>& ControlledNpc() const { return CurrentControlledNpc; }

    void Init(Engine::Ref<BaseNPC> npc) override;
    void DeInit() override;

    /// From now on he goes back to his quiet controller once he has been without a target for a while.
    void InitBackToDummyLogic();

    /// Somebody who has hurt or alarmed him. Such targets come first, and are not dropped for being out of sight.
    void AddPersonalTarget(Target entity);

    /// Somebody in sight, who is attacked if he is hostile. Secondary targets come last.
    void AddTarget(Target entity, bool toSecondary = false);
    void RemoveTarget(Target entity, bool keepPlayer = false);

    /// For the triggers round his body. What they report lasts for one frame's movement.
    void UpdateSensorInfo(HumanoidSensorType sensor);
    void DropSensorStatus();

    /// None without a target. `squaredRange` is then infinite.
    Target FindNearesEnemyTarget(float& squaredRange);
    bool TargetInSightLine(Target entity) const;
    /// Whom the last decision chose to fight, or none.
    const Target& EnemyTarget() const { return enemyTarget; }
    ActionState CurrentActionState() const { return currentActionState; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    enum class TargetKind { Personal, InSight, Secondary };

    // Targets.
    bool IsFriend(const Character::HitEntity& entity) const;
    bool WouldAttack(Target entity, TargetKind kind) const;
    Engine::List<Target>& TargetsOf(TargetKind kind);
    Target FindNearestOf(TargetKind kind, float& squaredRange);
    Target ReplaceAbsentTarget(Target entity, TargetKind kind);
    void ForgetTarget(Target entity);
    static bool StandsForHero(const Target& entity, TargetKind kind);
    void GiveUpTheHero();
    float RangeToPoint(Engine::Vector3 point) const;
    float RangeToTarget(const Character::HitEntity& entity) const;

    // Decisions.
    void SlowUpdate();
    bool WantsToFlee() const;
    void UpdateWithoutTarget();
    void UpdateEnemyState(float squaredRange);
    void UpdateEnemyLostState();
    void RunAwayFromTarget(Target entity);
    void SearchForTarget();
    void ResetSearchTimer() { BackToTargetSearching = BackToTargetSearchingTime; }
    static Engine::Vector3 ProjectionOnGround(Engine::Vector3 point);
    bool CalculatePathToPoint(Engine::Vector3 point);
    void SetNavMeshPath(const Engine::NavigationPath& newPath);

    // Weapons.
    void SwitchOnComfortWeapon(float distance);
    void ChangeWeaponType(Weapons::WeaponArchetype archetype);
    void UpdateAttack(Character::AttackState& state);
    void DropGunOnDeath();

    // Movement.
    void ProceedMove();
    Engine::Vector3 ChooseDirection();
    Engine::Vector3 SmoothVelocityVector(Engine::Vector3 direction);
    Engine::Vector3 CalculateMoveVectorWithObstaclesAvoid(Engine::Vector3 direction, bool countDown, float evadeTime);

    Engine::List<Target> personalTargets;
    Engine::List<Target> targetInSightSensor;
    Engine::List<Target> secondaryTargetInSightSensor;
    Engine::Ref<BaseStatusNPC> currentStatus;
    Engine::Ref<Engine::Transform> rootTransform;
    bool isManiacByTemplate = false;

    SlowUpdateProc slowUpdateProc;
    ActionState currentActionState = ActionState::None;
    bool attackEnemy = false;
    bool moveToDestination = false;
    Target enemyTarget;
    float rangeToNearestTarget = 0.0f;    ///< squared
    Engine::Vector3 enemyTargetPosition;  ///< on the ground below it
    float startRunTime = 0.0f;
    float BackToTargetSearching = 0.0f;
    bool changeOnDummy = false;
    float SearchingStartTime = 0.0f;  ///< 0 while he is not searching

    float attackDistance = 0.0f;
    Character::AttackState currentAttackState;
    bool previousAim = false;
    bool smoothAim = false;
    float lastAimTime = 0.0f;
    float strafeTimer = 0.0f;

    Engine::NavigationPath path;
    Inputs::InputFilter velocityFilter{10, 1.0f};
    float moveSpeed = 1.0f;
    float smoothedSpeed = 0.0f;
    bool frontBlocked = false;
    bool rightBlocked = false;
    bool leftBlocked = false;
    Engine::Vector3 stashedMoveVector;
    float evadeTimer = 0.0f;
};

}  // namespace Game::Enemy
