#pragma once

#include "engine/scene/Component.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/vehicle/interaction/SpritesForGetInButton.h"

namespace Engine {
class Button;
class Picture;
}  // namespace Engine

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Character {

class AnimationController;
class Player;

/// Takes the hero into vehicles and out of them. It is also how the rest of the game reaches the hero, asks where he
/// is and whether he drives, and teleports him.
///
/// He goes from choosing (the get-in button shows) to walking to the door, sliding onto the entry point, and sitting.
/// Once he sits, his hips hang in the vehicle's own skeleton and his animator is off.
class PlayerInteractionsManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerInteractionsManager>& type);

    /// None in a scene without one.
    static Engine::Ref<PlayerInteractionsManager> Instance();

    float MovePlayerToVehicleSpeed = 10.0f;   ///< the share of the way to the entry point that a second takes
    float RotatePlayerToVehicleSpeed = 1.0f;  ///< the share of the turn that a frame takes
    float TweakingTic = 0.2f;                 ///< the share of the way into the seat that a frame takes
    float tweakTimeOut = 3.0f;                ///< seconds that settling into the seat lasts
    Engine::Ref<Engine::Button> GetInVehicleButton;
    Vehicle::SpritesForGetInButton GetInSprites;
    Engine::Ref<Engine::Button> GetOutVehicleButton;
    Engine::Ref<Engine::Picture> m_EnterButtonIcon;
    Engine::Ref<Engine::Button> GetInMetroButton;  ///< shown by the hero's sensor

    /// The one chosen for entering, then the one driven. It stays set after leaving.
    Engine::Ref<Vehicle::DrivableVehicle> LastDrivableVehicle;
    bool MovePlayerToVehicle = false;  ///< he is sliding onto the entry point
    bool inVehicle = false;
    bool sitInVehicle = false;  ///< his bones have taken the seat's pose; never on two wheels

    // The hero.

    Engine::Ref<Character::Player> Player() const;
    bool IsPlayerInMetro() const;
    bool IsDrivingAVehicle() const;
    /// He sits in a vehicle that is deep in water, which drowns him.
    bool IsInVehicleDeepInWater() const;
    /// Of his vehicle while he drives, and of his ragdoll while he has one.
    Engine::Vector3 GetPlayerPosition() const;
    /// Waits until he is on foot and on his feet. False when there is no hero.
    bool TeleportPlayerToPosition(Engine::Vector3 position, Engine::Quaternion rotation = {});
    bool TeleportPlayerToPosition(const Engine::Transform& targetTransform);

    // Choosing a vehicle. The hero's sensor reports those that are near.

    /// Not during a massacre, nor while he reloads.
    bool InteractionsAllowed() const;
    void NewNearestVehicle(Engine::Ref<Vehicle::DrivableVehicle> vehicle);
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    /// Makes his walk lead round the vehicle, until `RemoveObstacles`.
    void AddObstacle(Engine::Ref<Vehicle::DrivableVehicle> vehicle);
    void RemoveObstacles();
    /// With `wait`, and just after he has left a vehicle, the change takes five seconds.
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);
    void ResetGetInOutButtons();
    void SwitchSpriteOnGetInButton(Vehicle::VehicleType vehicleType);

    // Getting in and out.

    /// The get-in button: sends him to the door of the chosen vehicle.
    void GetIntoVehicle();
    bool IsAbleToInteractWithVehicle() const;
    /// He has reached the door: seats him.
    void InteractionWithVehicle();
    bool IsPossibleGetOut() const;
    /// The get-out button. `isRaggdol` is for a rider who is thrown off.
    void GetOutFromVehicle(bool isRaggdol);
    /// Whether a driver whom he pulls out falls over.
    bool IsReplaceOnRagdollAfterAnimation() const;
    /// With no walk and no animation.
    void InstantEnterVehicle(Engine::Ref<Vehicle::DrivableVehicle> vehicle, bool isTransformer);
    /// With no animation. The flag is not read: a transformer and any other hero leave alike.
    Engine::Ref<Vehicle::DrivableVehicle> InstantExitVehicle(bool isTransformer);
    void DieInCar();
    /// Puts him beside his vehicle at once, whatever he was doing in it.
    void ForceOutOfVehicle();

    // What differs from one kind of vehicle to the next.

    void GetInOutCar(bool isIn);
    void GetInOutMoto(bool isIn, bool isRagdoll);
    void GetInOutBike(bool isIn);
    void GetInOutTank(bool isIn);
    void GetInOutHelicopter(bool isIn);
    void GetInOutMech(bool isIn);

    // His bones, and those of the seat.

    Engine::Ref<Engine::Transform> SkeletonOfCharacter() const { return skeletonOfCharacter; }
    Engine::Ref<Engine::Transform> CharacterHips() const { return characterHips; }
    Engine::Ref<Engine::Transform> SkeletonInVehicle() const { return skeletonInVehicle; }
    Engine::Ref<Engine::Transform> DriverHips() const { return driverHips; }
    /// Hands his whole skeleton to the vehicle's animator, or takes it back.
    void SwitchSkeletons(bool on, bool isAnimatorRebind);
    void ResetCharacterHipsPlace();
    void StopTweakingSkeleton();
    /// Hangs `character` beside `sample`, and takes it the share `tic` of the way there.
    void MoveCharacterToSitPosition(Engine::Ref<Engine::Transform> character, Engine::Ref<Engine::Transform> sample,
                                    float tic);
    /// Turns every bone the share `tic` of the way towards its namesake.
    void TweakingSkeleton(Engine::Ref<Engine::Transform> character, Engine::Ref<Engine::Transform> sample, float tic);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    Engine::Ref<AnimationController> animationController() const;
    Engine::Routine Teleport(Engine::Vector3 position, Engine::Quaternion rotation);

    void ChooseVehicle();
    void KeepWalkedToVehicle();
    void OfferNearestVehicle();
    float DistanceTo(const Vehicle::DrivableVehicle& vehicle) const;
    Engine::Routine SwitchButtonsLater(bool vehicleOut);

    void WalkToEntry(int entry);
    void TakeWheel();
    void FindSeat();
    void AnnounceSeated();
    Engine::Ref<Engine::Transform> EntryPoint() const;
    void FinishGetOutTutorial();
    void LeaveByKind(bool isRagdoll);
    void CrashOut();
    void FallOutDead();
    void StepOut(bool crash);
    void SwitchRadio(bool on) const;
    void ReleaseVehicle();
    void ReturnToFoot(bool isCameraOnHero);

    static constexpr float JumpOutFromCarAnimationLenght = 1.05f;  ///< seconds

    static inline Engine::Ref<PlayerInteractionsManager> instance;

    Engine::Ref<Engine::Transform> skeletonOfCharacter;
    Engine::Ref<Engine::Transform> characterHips;
    Engine::Ref<Engine::Transform> skeletonInVehicle;
    Engine::Ref<Engine::Transform> driverHips;
    float tweakTimer = 0.0f;
    bool forceEnter = false;  ///< the vehicle's driver is being pulled out
    bool outFromCar = false;
    bool currentStateForGetInButton = false;
    Engine::List<Engine::Ref<Vehicle::DrivableVehicle>> vehiclesWithObstacles;
    Engine::List<Engine::Ref<Vehicle::DrivableVehicle>> nearestVehicles;
    Engine::RoutineHandle m_TeleportCoroutine;
    SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::Character
