#pragma once

#include "engine/physics/Queries.h"
#include "engine/scene/Component.h"
#include "game/character/AttackState.h"
#include "game/character/movement/AdvancedSettings.h"
#include "game/character/movement/AnimState.h"
#include "game/character/sensors/ObstacleHelper.h"

namespace Engine {
class Animator;
class CapsuleCollider;
struct IkGoals;
}  // namespace Engine

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Character {

class ClimbingSensors;
class Player;
class Rope;
class SurfaceSensor;

enum class RopeShootState { FlyStarting, DragStarting, Flying, Default };

/// Moves the hero's body and drives his animator. His `Player` hands `Move` an `Input` in every physics step; on the
/// ground, on a wall and in water the animator's root motion then carries him.
///
/// The sources divide it by topic: the step, the animator, climbing, flight, the rope and vehicles.
class AnimationController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimationController>& type);

    /// What the hero is asked to do in one step.
    struct Input {
        Engine::Vector3 camMove;    ///< the way to go, in the world; its length is the drive
        Engine::Vector3 inputMove;  ///< the stick: x sideways, y forwards
        Engine::Vector3 lookPos;
        bool crouch = false;
        bool jump = false;
        bool die = false;
        bool reset = false;
        bool smoothAimRotation = false;  ///< turn to the look point gradually
        bool aimTurn = false;
        bool sprint = false;
        bool shootRope = false;
        bool fly = false;
        Character::AttackState AttackState;
    };

    // Running and jumping. Speeds are in metres a second.
    float jumpPower = 12.0f;             ///< upward speed of a jump
    float airSpeed = 6.0f;               ///< horizontal speed of a jump, and of steering in the air
    float airControl = 2.0f;             ///< how briskly he steers in the air, a second
    float gravityMultiplier = 1.0f;      ///< in the air
    bool useGravityMults = false;        ///< the two scales below, in place of steering in the air
    float jumpGravityMultiplier = 1.0f;  ///< until the jump has become a fall
    float fallGravityMultiplier = 1.0f;  ///< from then on
    float jumpToFallSpeed = 3.0f;        ///< downward speed at which a jump becomes a fall
    float MaxFallSpeed = 110.0f;
    float moveToSprintMultiplier = 0.8f;  ///< share of the stick that counts without sprint
    float moveSpeedMultiplier = 1.0f;     ///< scales root motion on the ground
    float animSpeedMultiplier = 1.0f;     ///< playback speed on the ground; ignored below 1
    bool useSuperheroLandings = false;
    AdvancedSettings advancedSettings;

    // Vaulting and climbing.
    bool EnableClimbOverObstacles = false;
    bool EnableClimbWalls = false;
    Engine::LayerMask ObstaclesLayerMask;
    float ClimbingSpeed = 2.0f;          ///< kept for the speed buff; the clips set the pace
    float ClimbingForwardSpeed = 3.0f;   ///< presses him to the wall
    float JumpOffTheWallForce = 500.0f;  ///< newton seconds
    float climbDotParameter = 0.5f;      ///< a surface is a wall while its normal's y is nearer to 0 than this

    // Gliding.
    float fallToGlideSpeed = 10.0f;       ///< downward speed at which he spreads his cape
    float maxGlideAngle = 45.0f;          ///< degrees, loaded from templates that give it; the glide does not take it
    float MinHeightForGlide = 5.0f;       ///< metres of free air that he needs below for that
    float superheroAirSpeed = 5.0f;       ///< along his facing
    float superheroFastAirSpeed = 10.0f;  ///< added along the stick

    // Flight.
    bool UseSuperFly = false;
    Engine::List<Engine::Ref<Engine::SceneObject>> FlyInputs;  ///< the buttons for taking off and for landing
    float FlyInputsCD = 1.0f;                                  ///< seconds for which they hide after a press
    float MaxAngleNearTheGround = 5.0f;                        ///< degrees of pitch
    float SuperFlyDefaultSpeed = 10.0f;                        ///< before upgrades
    float SuperFlyDefaultSprintSpeed = 30.0f;
    float FlyRotationLerpMult = 10.0f;  ///< how briskly upright flight turns to the look, a second
    bool KeepFlyingAfterRagdoll = true;
    bool RDExpInvulOnFly = false;   ///< explosions do not knock him out of the air
    bool RDCollInvulOnFly = false;  ///< nor do collisions
    bool UseRopeWhileFlying = false;
    float MaxHigh = 100.0f;              ///< metres above which flight hurts
    float OverHighDamagePerTic = 25.0f;  ///< health a second

    // The rope.
    bool useRope = false;
    Engine::Ref<Rope> rope;
    Engine::List<Engine::Ref<Engine::SceneObject>> ShootRopeButtons;
    Engine::Ref<Engine::SceneObject> SprintButton;     ///< hidden on the rope and on walls
    Engine::LayerMask WallsLayerMask;                  ///< what he can be pulled to
    Engine::LayerMask DoNotShootThroughThisLayerMask;  ///< what stops a shot
    Engine::LayerMask DragLayerMask;                   ///< what he can yank
    float maxRopeXZDistance = 100.0f;                  ///< metres of horizontal reach
    float ropeStartForce = 1000.0f;                    ///< newton seconds at the launch
    float ropeForce = 800.0f;                          ///< newtons of pull in flight
    float flyStartDelay = 0.4f;                        ///< seconds from the shot to the launch
    float dragDelay = 0.5f;                            ///< seconds from the shot to the yank
    float ropeExpandTime = 0.2f;                       ///< seconds in which the line grows
    float ropeStraighteningTime = 0.2f;                ///< and then tightens
    float dragVerticalSpeedComponent = 5.0f;           ///< upward speed of a yank
    Engine::Vector3 targetOffset{0, 1, 0};             ///< his feet arrive this far below the hook
    float cooldownTime = 1.0f;                         ///< seconds between shots
    float StaminaCost = 0.0f;                          ///< of a shot that hits

    Engine::Ref<Engine::SceneObject> SmashPrefab;  ///< an `Explosion`; with one, blows become ground smashes
    Engine::Vector3 SmashOffset{0, 0, 1};          ///< where it goes off, in the hero's axes

    Engine::Ref<Engine::SceneObject> CharacterModel;
    Engine::Ref<Character::SurfaceSensor> SurfaceSensor;  ///< found among the children unless set
    Engine::Ref<Engine::Animator> MainAnimator;
    Engine::Ref<Weapons::WeaponController> weaponController;
    Engine::Ref<Engine::Transform> lookTarget;  ///< while set, he looks at it
    bool DebugLog = false;                      ///< draws the jump's headroom probe

    Engine::Signal<> JumpEvent;
    Engine::Signal<> StartSuperFlyEvent;
    Engine::Signal<> StopSuperFlyEvent;
    Engine::Signal<Engine::Vector3> OnFallImpactCallback;  ///< on landing, with the fall's velocity in his own axes

    bool AnimOnGround = false;
    bool IsSuperFlying = false;
    bool useIKLook = true;    ///< set again by every step
    bool tweakStart = false;  ///< the way into a vehicle has been played, and the seat takes over his bones

    void Initialization();
    void InicializeWithoutDestroyChildAnimator() { ComponentInitialize(); }
    void SetAnimator(Engine::Ref<Engine::Animator> newAnimator);
    void UpdatePlayerStats();

    void Move(const Input& controllerInput);

    /// Puts him back on his feet, out of every special way of moving.
    void Reset();
    /// Stops him where he stands, turned to the point, in his standing pose at once, as a paused game would never step
    /// him there. Only a hero who walks, runs or stands on the ground, or who is stepping out of a vehicle's door; any
    /// other is left as he is.
    void StandFacing(Engine::Vector3 point);
    void ResetDrag();
    void SetCapsuleToVertical();
    void SetCapsuleToHorizontal();

    AnimState CurAnimState() const { return animState; }
    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }
    bool IsAming() const { return isAiming; }  ///< with a weapon that is not being reloaded
    bool IsGettingInOrOut() const { return isGetinOutState; }
    bool IsWallClimbing() const { return animState == AnimState::WallClimb; }
    bool IsRopeFlying() const { return ropeIsActive; }
    /// The last shot found nothing to hold within this many seconds.
    bool HasRopeMissedWithin(float seconds) const;
    bool HasWall() const { return hasWall; }
    bool FlyNearWalls() const { return flyNearWalls; }
    bool IsGliding() const { return gliding; }
    void SetIsGliding(bool isGliding) { gliding = isGliding; }
    float AirSpeed() const { return airSpeed; }
    void SetAirSpeed(float speed) { airSpeed = speed; }

    /// `moveSpeedMultiplier` and `animSpeedMultiplier`.
    Engine::Vector2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(Engine::Vector2 multipliers);

    bool CanStartSuperFly() const { return !IsWallClimbing() && !ropeIsActive; }
    bool CanShootInCurrentState() const;
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const;
    bool CanClimb() const;
    bool CanRotate() const;
    bool IsClimbAngle(Engine::Vector3 surfaceNormal) const;
    bool HasRobotInFront() const;
    void PreventStandingInLowHeadroom();

    // Events of his clips.
    void ClimbStart();
    void ClimbEnd();
    void Smash();
    void StartTweak() { tweakStart = true; }

    void SetCollisionInvulStatus(bool status);
    void SetExplosionInvulStatus(bool status);
    void ResetCollisionNormal();

    /// Shoots again in the middle of a flight.
    void RopeFlyReshoot();

    /// Speed that a yank gives a thing so many metres away. It peaks at 50 and is negative beyond 99.
    static float ForceScale(float distance);

    // Vehicles. A type is a `VehicleType` as a number.
    void GetInOutVehicle(int vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump, bool jumpInAir);
    void StartInCar(int vehicleType, bool force, bool driverDead);
    void SetGetInTrigger(Engine::Ref<Vehicle::DrivableVehicle> vehicle);
    void NotAnimatedGetInOutVehicle(bool on, Engine::Ref<Engine::SceneObject> hidedObject);

    /// Takes control from the player until `ExitAnimEnd`.
    void ExitAnimStart();
    void ExitAnimEnd();
    void ExitAnimEndDelay(float delay);
    /// Ends a way out by a vehicle's door now, rather than once its animation has played.
    void StepOutAtOnce();

protected:
    void OnPhysicsStep() override;
    void OnContactBegin(const Engine::Contact& contact) override;
    void OnContactStay(const Engine::Contact& contact) override;
    void OnContactEnd(const Engine::Contact& contact) override;

private:
    void ComponentInitialize();
    void SetUpAnimator();

    // The step.
    void UpdateAnimState();
    void ConvertMoveInput();
    void TurnTowardsCameraForward();
    void ScaleCapsule();
    void ApplyExtraTurnRotation();
    void AnimOnGroundCheck();
    /// Back on his feet after a climb, a rope flight or a swim, when the weapon put away for it comes back.
    bool HasFinishedMoveThatNeedsHands() const;
    void SettleOnGround();
    void SetFriction();
    bool ShouldStickToTheGround() const;
    bool HasMove() const;
    bool IsInFlightState() const { return animState == AnimState::Fly || animState == AnimState::FlyAim; }
    bool CanJump() const;
    void HandleGroundedVelocities();
    void HandleAirborneVelocities();

    // The animator.
    void UpdateAnimator();
    void ShowLocomotion();
    void ShowAttack();
    void ApplyRootMotion();
    void ApplyLook(Engine::IkGoals& goals);
    float AimTurnShare() const;
    float ExitDelay() const;

    // Vaulting and climbing.
    void CheckForObstacles();
    void SetHasWall(bool isThere);
    void WallClimbCheck();
    void CheckClimbSensors();
    void ClimbOntoTheTop();
    void StandOnTheTop();
    /// Up on the roof he stands while the stick that climbed him is still held: on a narrow roof it would carry him
    /// on across and off the far side before the player saw where he was. Let go and pushed again, it walks him on.
    void WaitForAFreshPushAfterTheTop();
    static bool IsStickPushed(Engine::Vector3 stick);
    void StartWallClimb();
    void FaceWall(const Engine::Contact& contact);
    void JumpOffTheWall();

    // Gliding and flight.
    void SetGliding(bool setGliding);
    bool EnoughHeightForGlide() const;
    void ManageSuperFlying();
    void StartSuperFlying();
    void StopSuperFlying();
    void ReleaseFlightInvulnerability();
    void SuperFlyMovement(Engine::Vector3 lookDelta);
    Engine::Quaternion RequestedFlightTurn(Engine::Vector3 lookDelta) const;
    void SetFlightVelocity(Engine::Vector3 course, bool isNearSurface);
    void SwitchFlyButtons();
    void AutoResetFlyButtons();

    // The rope.
    void HandleRopeStage();
    void HideShowButtons();
    void ActivateObjectWithDelay(Engine::SceneObject& object, float delay);
    bool RopeAnimationsFinished() const;
    bool HasRopeCooledDown() const;
    void ShootRope();
    bool HookOnto(const Engine::RayHit& hit);
    void BeginRopeFlyStage();
    void BeginDragStage();
    void RopeFlyStart();
    void RopeFlying();
    void RopeFlyFinish();
    void RopeFlyCancel();
    void EndRopeStage();
    void Drag();
    void Yank(Engine::SceneObject& thing);
    void YankRagdollPart(Engine::RigidBody& part);
    void Push(Engine::RigidBody& body, float directionMultiplier, float upMultiplier, Engine::Vector3 offset);
    Engine::Vector3 ToRopeTarget() const;
    Engine::Vector3 YankVelocity(float directionMultiplier, float upMultiplier) const;

    Engine::Ref<Player> player;
    bool isPlayer = false;  ///< he is the hero
    Engine::Ref<Engine::RigidBody> rbody;
    Engine::Ref<Engine::CapsuleCollider> capsule;
    Engine::Ref<Engine::Collider> coll;  ///< his body's, which is the capsule
    Engine::Ref<ClimbingSensors> climbingSensors;
    Engine::Ref<Engine::Transform> cameraTransform;
    float originalHeight = 0.0f;
    float defaultDrag = 0.0f;
    float meleeWeaponAttackSpeedMultipler = 1.0f;
    float fistsAttackSpeedMultipler = 1.0f;  ///< a template's setting; fists play at the weapon's speed
    // Layer numbers of plain obstacles, of buildings and of small props.
    int SimpleObjectsLH = 0;
    int ComplexObjectsLH = 0;
    int SmallDynamicLH = 0;

    Input input;
    AnimState animState = AnimState::Move;
    AnimState defAnimState = AnimState::Move;  ///< what he falls back to: `Fly` in flight
    Engine::Vector3 velocity;                  ///< this step's, written to the body at its end
    Engine::Vector3 lookPos;
    float forwardAmount = 0.0f;
    float strafeAmount = 0.0f;
    float turnAmount = 0.0f;  ///< radians
    float turnAnimMult = 1.0f;
    float lastAirTime = 0.0f;
    Engine::Vector3 prevFallVelocity;  ///< sampled a few steps apart, since the landing step's is already spent
    int FUCounts = 0;                  ///< steps since that sample
    bool isAiming = false;
    bool meleePerformed = false;
    bool isGetinOutState = false;

    Obstacle obstacle;
    Engine::Vector3 obstacleVelocity;
    float climbVelocity = 0.0f;
    bool climbTrigger = false;
    bool startClimbEvent = false;
    Engine::Vector3 WallNormal;
    bool hasWall = false;
    bool tweening = false;
    bool reverseTurn = false;     ///< in an inner corner, where pressing on would wedge him
    bool heldOverTheTop = false;  ///< topped out with the stick pushed, and it has not been let go since

    bool gliding = false;
    bool flyCameraEnabled = false;
    float SuperFlySpeed = 10.0f;
    float SuperFlyBackwardsSpeed = 5.0f;
    float SuperFlyStrafeSpeed = 5.0f;
    float SuperFlySprintSpeed = 30.0f;
    float FlyInputsCDstart = 0.0f;
    Engine::Vector3 collisionNormal;  ///< of the building that he is flying against
    bool flyNearWalls = false;
    float nearWallsLastChangeTime = 0.0f;  ///< kept beside `flyNearWalls`, which switches without a delay
    bool resetNearWalls = false;
    bool holdsCollisionInvulnerability = false;
    bool holdsExplosionInvulnerability = false;

    RopeShootState ropeState = RopeShootState::Default;
    bool ropeIsActive = false;
    Engine::RayHit target;
    Engine::Vector3 movingTargetOffset;
    float startTime = 0.0f;
    float cooldownStartTime = 0.0f;
    float ropeMissedAt = -Engine::Math::Infinity;  ///< when a shot last found nothing to hold, for the HUD to say so
    float activateTimer = 0.0f;
};

}  // namespace Game::Character
