#pragma once

#include "engine/scene/Layers.h"
#include "game/character/player/Human.h"
#include "game/character/progress/StatsManager.h"
#include "game/input/InputFilter.h"

namespace Engine {
class NavigationAgent;
}

namespace Game::Weapons {
class Weapon;
}

namespace Game::Enemy {
class DriverStatus;
}

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Shop {
class PlayerStoreProfile;
}  // namespace Game::Shop

namespace Game::Inputs {
class InputManager;
}  // namespace Game::Inputs

namespace Game::Cameras {
class CameraMode;
}  // namespace Game::Cameras

namespace Game::Character {

class CharacterSensor;
class PlayerInteractionsManager;
class SilkController;
class TunnelGuard;

/// The hero. In every physics step he reads the input slots, keeps his stamina, chooses a move state with its camera
/// configuration, and hands the result to his `AnimationController`.
///
/// The sources divide him by topic: the step, falls and death, and vehicles.
class Player final : public Human {
public:
    static void Describe(Engine::TypeBuilder<Player>& type);

    enum class MoveState { Default, Aim, Crouch, Sprint, Fly, FlySprint, FlyAim };

    /// What the player asks for in this step.
    struct Inputs {
        Engine::Vector2 moveInput;
        bool crouch = false;
        bool sprint = false;
        bool reset = false;
        bool jump = false;
        bool shootRope = false;
        bool fly = false;
    };

    StatsManager stats;
    float StaminaPerSprint = 0.4f;     ///< a second
    float StaminaPerFlySprint = 0.4f;  ///< a second; taken from his stats
    float StaminaPerSwim = 0.4f;       ///< a second
    float StaminaPerJump = 5.0f;       ///< below this much he is offered a refill
    float StaminaSilk = 0.4f;          ///< stamina of a silk line, as templates give it; the line costs none
    Engine::Ref<Engine::SoundSource> StaminaAduioSource;  ///< plays while his stamina is low
    Engine::List<Engine::Ref<Engine::SoundClip>> FlySounds;
    bool WalkByDefault = false;  ///< the walk input makes him run instead

    bool UseSuperLandingExplosion = false;
    Engine::Ref<Engine::SceneObject> LandingExplosionPrefab;
    Engine::Vector3 LandingExplosionOffset{0, 0.03f, 0};  ///< from the ground below him
    float TriggerSpeed = 5.0f;                            ///< metres a second from which a landing is a shock
    Engine::Vector3 TriggerSpeedMults{0, 1, 0};           ///< how much each of his axes counts towards that
    Engine::Vector3 ExplosionOffset{0, -0.1f,
                                    0};  ///< a template's offset; the landing goes by `LandingExplosionOffset`

    Engine::Ref<Engine::SceneObject> DriverStatusPrefab;  ///< what enemies shoot at while he drives
    Engine::LayerMask BlockedLayerMask;                   ///< what keeps a door shut

    // Found on the hero unless set.
    Engine::Ref<Engine::NavigationAgent> agent;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Engine::RigidBody> rigidbody;
    Engine::Ref<Character::CharacterSensor> CharacterSensor;

    Engine::Signal<> PlayerEnableEvent;
    Engine::Signal<> PlayerDisableEvent;
    Engine::Signal<bool> PlayerGetInOutVehicleEvent;  ///< true on getting in

    bool MoveToCar = false;                    ///< he is walking to a vehicle by himself
    Engine::Ref<Engine::Transform> CarToMove;  ///< its door
    Engine::Ref<Enemy::DriverStatus> InitiatedDriverStatus;

    /// He is always registered with the entity manager, whatever the second argument says; so is his resurrection.
    void Initialization(bool setUpHealth = true, bool registerEntity = true) override;
    void UpdateStats(bool resetCurrent);

    /// Call it after changing the controller's `useSuperheroLandings`.
    void UpdateOnFallImpact();

    MoveState State() const { return state; }
    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    bool ToHighToFly() const;

    /// The camera's forward; without a gun in his hand, mirrored where it points behind him (behind the way that he
    /// faced as he began to aim, while he aims and the view has not been turned).
    Engine::Vector3 LookVector() const;
    /// Whether a ranged weapon is in his hand, whose rounds go through the crosshair.
    bool HoldsGun() const;
    Engine::Ref<Weapons::WeaponController> WeaponController();

    /// Ends flight.
    void ResetMoveState();
    void ResetRotation();

    /// Deals this step's water damage, and answers whether there was any.
    bool CheckDrowning();

    /// Heals whatever stands in for him too.
    void AddHealth(float amount);
    void BuffFullStamina();
    void AddAmmoForCurrentWeapon();
    bool CheckIsPlayerWeapon(Engine::Ref<Weapons::Weapon> weapon);
    void ShowWeapon();
    void LostCurrentWeapon();

    void OnDie() override;
    void Resurrect(bool registerEntity = true) override;
    Engine::Ref<Engine::SceneObject> BecomeRagdoll(bool canWakeUp, bool isDrowning) override;

    /// Ends his ragdoll at once, if he is one.
    void ResetRagdoll();
    void BakeRootModelOnPose(Engine::Ref<Engine::SceneObject> newPose);

    void GetInOutVehicle(bool isIn, bool force, Engine::Ref<Vehicle::DrivableVehicle> vehicle, bool crash);
    void EnterToVehicleInstantly(Engine::Ref<Vehicle::DrivableVehicle> vehicle);
    void ForcedOutOfTheVehicle(Engine::Vector3 offset, Engine::Ref<Vehicle::DrivableVehicle> vehicle);
    void ProceedDriverStatus(Engine::Ref<Vehicle::DrivableVehicle> vehicle, bool isGettingIn,
                             float delayedActivateTime);
    /// Out of a moving vehicle by a jump; `lookOnVehicleFirst` has no effect.
    void JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool lookOnVehicleFirst,
                            bool jumpInAir, bool revertYRotateOnFinish, Engine::Ref<Vehicle::DrivableVehicle> vehicle);

    /// Plays the forced way into a car.
    void GetIn();

    /// Moves him at the end of the frame.
    void ApplyOffset(Engine::Vector3 offset);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnContactBegin(const Engine::Contact& contact) override;

    void Footsteps() override;
    void OnDieSpecific() override;
    void DropPickup() override {}
    void OnCollisionSpecific() override;
    void VelocityCheck() override;

private:
    struct JumpOut {
        bool CanWakeUp;
        float Seconds;
        bool EndsAsRagdoll;
        bool IsInAir;
        bool TurnsRound;
    };

    // The step.
    void EnforceHeightLimit();
    bool CheckSwiming();
    void ReadInputs();
    void ProceedStamina();
    void WarnOfLowStamina();
    void ChangeStaminaForJump();
    void UpdateMove();
    bool UpdateAttack();
    MoveState ChooseMoveState(bool isAiming);
    void ToggleFlight();
    void ShowMoveState(MoveState previous);
    void MoveBody();
    void HoldLookReference();

    // Falls and revival.
    void OnFallImpact(Engine::Vector3 velocity);
    void OnFallImpactSuperhero(Engine::Vector3 velocity);
    void LandingExplosion();
    void RestoreBody();
    void RestoreView();

    // Vehicles.
    void WalkToVehicle();
    void StopWalkingToVehicle();
    void PlayWayInOrOut(bool isIn, bool force, Vehicle::DrivableVehicle& vehicle, Engine::Vector3 exitOffset);
    Engine::Routine JumpOutRoutine(JumpOut jump, Engine::Ref<Vehicle::DrivableVehicle> vehicle);
    Engine::Routine MoveAtEndOfFrame(Engine::Vector3 offset);

    Engine::Ref<Engine::Transform> cam;
    Engine::Ref<TunnelGuard> tunnelGuard;
    Engine::Ref<Game::Inputs::InputManager> inputManager;
    Engine::Ref<PlayerInteractionsManager> playerInteractionsManager;
    Engine::Ref<SilkController> silkController;
    Engine::Ref<Shop::PlayerStoreProfile> playerProfile;  ///< his loadout
    Engine::Ref<Cameras::CameraMode> mode;                ///< the camera's, as of this step
    Inputs inputs;
    Engine::Vector3 camForward;  ///< the camera's, along the ground unless he flies
    Engine::Vector3 move;        ///< the way to go in this step, in the world
    /// What the camera's forward is mirrored on when it points behind him: his facing, held while he aims until the
    /// view is turned.
    Engine::Vector3 lookReference = Engine::Vector3::Forward;
    Engine::Vector3 viewAsAimBegan = Engine::Vector3::Forward;  ///< along the ground
    bool viewTurnedWhileAiming = false;
    float prevSwitchWeapon = 0.0f;  ///< kept with his state; no step of his reads it
    MoveState state = MoveState::Default;
    MoveState defMoveState = MoveState::Default;  ///< `Fly` in flight
    float moveStateSwitchTime = 0.0f;
    bool needToSwitchDefMoveState = false;  ///< flight has been toggled, and the button is still down
    float StaminaRefillDelay = 1.5f;        ///< seconds until stamina comes back
    bool nearWalls = false;
    bool FlyingSound = false;
    bool showsHeightDanger = false;  ///< the danger flash is on because he is too high
    Game::Inputs::InputFilter velocityFilter{10, 1.0f};
    float MoveToCarTimer = 0.0f;
    Engine::Ref<Engine::SceneObject> initiatedDriverStatusGO;
    Engine::RoutineHandle jumpOut;
};

}  // namespace Game::Character
