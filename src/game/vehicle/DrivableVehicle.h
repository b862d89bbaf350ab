#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/core/pools/IInitable.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/vehicle/VehicleType.h"
#include "game/vehicle/parts/Impact.h"

namespace Engine {
class BoxCollider;
class NavigationObstacle;
class Renderer;
class RigidBody;
struct Ray;
}  // namespace Engine

namespace Game::Character {
class HitEntity;
class Player;
class WaterSensor;
}  // namespace Game::Character

namespace Game::Enemy {
class DriverStatus;
}

namespace Game::Vehicle {

class DummyDriver;
class VehicleController;
class VehicleSound;
class VehicleSource;
class VehicleSpecific;
class VehicleStatus;

/// The places on a vehicle that people and drivers use.
struct VehiclePointsContainer {
    static void Describe(Engine::TypeBuilder<VehiclePointsContainer>& type);

    /// What each entry of `EnterFromPositions` is for.
    enum Entry { Left, Right, PulledOut, Pulling, Corpse };

    Engine::Ref<Engine::Transform> CenterOfMass;
    Engine::Ref<Engine::Transform> DriverPosition;
    Engine::Ref<Engine::Transform> TrafficDriverPosition;             ///< at the front bumper
    Engine::List<Engine::Ref<Engine::Transform>> EnterFromPositions;  ///< on the ground, facing ahead
    Engine::Ref<Engine::Transform> JumpOutPosition;
};

/// The body of anything that the player can drive. It spends most of its life as one rigid body with a simple model;
/// the controller and the detailed model are taken from their pools only while the player drives.
class DrivableVehicle : public Engine::Component, public IInitable {
public:
    static void Describe(Engine::TypeBuilder<DrivableVehicle>& type);

    static constexpr float MaxSpeedToEnter = 20.0f;     ///< m/s
    static constexpr float BrakeTorqueOnStart = 10.0f;  ///< N·m
    static constexpr float KmhPerMetreASecond = 3.6f;

    bool DebugLog = false;
    /// Carries the vehicle in place of its `Wheels` while nobody drives. Leave it unset on anything that traffic
    /// drives.
    Engine::Ref<Engine::SceneObject> VehicleSubstrateColider;
    Engine::Ref<Engine::SceneObject> Wheels;                   ///< holds the wheel colliders
    Engine::Ref<Engine::SceneObject> VehicleControllerPrefab;  ///< required
    Engine::Ref<VehicleSpecific> VehicleSpecificPrefab;        ///< the detailed model, which also knows name and size
    Engine::Ref<VehicleSound> SoundsPrefab;
    Engine::Ref<Engine::SceneObject> SimpleModel;             ///< hidden while the detailed model shows
    Engine::List<Engine::Ref<Engine::Renderer>> m_Renderers;  ///< those that take the body colour
    Engine::List<Engine::Color> m_Colors;                     ///< one is drawn at every take from the pool
    bool Tuning = false;                                      ///< whether the body colour is applied at all
    float Acceleration = 1.0f;                                ///< multiplies the engine's pull
    float MaxSpeed = 100.0f;                                  ///< km/h
    float DamagePerSpeed = 10.0f;                             ///< health for each m/s of an impact
    float SpeedForImpact = 7.0f;                              ///< m/s below which an impact is harmless
    bool DamagingFromCollision = true;                        ///< whether it hurts itself on walls and ground
    VehiclePointsContainer VehiclePoints;
    Engine::Ref<Character::WaterSensor> WaterSensor;  ///< by default the one in its children
    float MaxAcceptableWaterHigh = 0.8f;              ///< metres of water that it can drive through
    float ToSitPositionLerpTic = 0.15f;               ///< the share of the way into the seat that a frame takes
    float ExitRightMinDistance = 0.0f;                ///< metres from the middle that must be free to get out there
    float ExitLeftMinDistance = 0.0f;
    float ExitUpMinDistance = 3.0f;  ///< metres above it at which a driver appears who is boxed in

    bool OnGround = false;
    bool DeepInWater = false;
    bool AnimateGetInOut = true;                     ///< whether the doors move for this entry or exit
    Engine::Ref<Enemy::DriverStatus> CurrentDriver;  ///< whoever sits at the wheel
    Engine::Ref<Vehicle::DummyDriver> DummyDriver;   ///< the seated NPC, if any
    Engine::Ref<VehicleController> controller;       ///< only while the player drives

    void Init() override;
    void DeInit() override;

    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    virtual bool HasEnterAnimation() const { return true; }
    virtual bool HasExitAnimation() const { return true; }
    /// Whether the vehicle, not the hero's own animator, poses the hero.
    virtual bool IsControlsPlayerAnimations() const { return false; }
    virtual bool IsAbleToEnter() const;
    /// Whether anyone sits at its wheel: the player, or the driver that traffic seated in it.
    bool IsDriven() const { return controller || CurrentDriver; }

    /// Forward speed in km/h; negative when rolling backwards.
    float Speed() const;
    Engine::Ref<Engine::RigidBody> MainRigidbody() const;
    Engine::Ref<VehicleStatus> GetVehicleStatus() const;
    Engine::Ref<VehicleSource> GetVehicleSource() const { return vehicleSource; }
    /// White when there are no colours to choose from.
    Engine::Color GetVehicleColor() const;
    bool DriverIsVulnerable() const;

    virtual void Drive(Engine::Ref<Character::Player> driver);
    /// The controller stays attached until it has played its get-out animation.
    virtual void GetOut();
    /// Puts the parking brake on.
    virtual void StopVehicle();
    /// Takes all its speed away.
    void Stop();
    virtual void OpenVehicleDoor(VehicleDoor /*door*/, bool /*isGettingIn*/) {}
    virtual void SetDummyDriver(Engine::Ref<Vehicle::DummyDriver> driver);
    void ResetDriver();
    virtual void OnDriverStatusDamageEvent(float /*damage*/, Engine::Ref<Character::HitEntity> /*owner*/) {}
    /// Sends it back to its pool.
    void DestroyVehicle();

    virtual bool PointOnTheLeft(Engine::Vector3 point) const;
    /// The point of its body nearest to `point`; `point` itself when that lies within.
    Engine::Vector3 ClosestPointOfBody(Engine::Vector3 point) const;
    virtual Engine::Vector3 GetExitPosition(bool toLeft) const;
    /// Whether the driver's door is blocked. `offset` receives where, from the vehicle, he can get out.
    virtual bool IsDoorBlockedOffset(Engine::LayerMask blockedLayerMask, const Engine::Transform& driver,
                                     Engine::Vector3& offset, bool horizontalCheckOnly) const;
    /// Makes walkers' paths lead round it. False when they do already.
    virtual bool AddObstacle();
    virtual void RemoveObstacle();

    // For whoever drives it, the player's controller or traffic's.

    virtual void ApplyStabilization(float /*force*/) {}
    virtual void SteerStabilization(float /*steer*/) {}
    virtual void ConstraintsSetup(bool /*isIn*/) {}
    void ChangeSubstrate(bool on);
    void ChangeColor(const Engine::List<Engine::Ref<Engine::Renderer>>& renderers) const;
    void ApplyCenterOfMass(Engine::Ref<Engine::Transform> point);
    /// Gives the body the inertia of a box the size of its status's collider.
    void CalculateInertiaTensor();
    void CheckInertiaTensor();
    /// Sounds and damage of a collision.
    virtual void HandleContact(const Engine::Contact& collision);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Engine::Contact& contact) override { HandleContact(contact); }

    /// After the damage of a collision of at least `SpeedForImpact`.
    virtual void OnImpact(const Engine::Contact& /*collision*/) {}
    virtual void CheckLocationOnGround() { OnGround = true; }
    /// Whether a take from the pool refills its health.
    virtual bool SetsUpOwnHealth() const { return true; }
    /// Whether something of the mask stands that near the vehicle's middle, in that direction.
    bool IsSideBlocked(Engine::Vector3 direction, float distance, Engine::LayerMask mask) const;

private:
    Engine::Routine WatchWater();
    void CheckDrowning();
    void DrowningDummyDriver();
    void VerySlowUpdate();
    void Effects(const Engine::Contact& collision);
    void PlayCrash(const Engine::Contact& collision, TypeOfSound ordinarySound);
    /// Whether this contact is another pair of colliders of a bump that has already hurt: one bump hurts once.
    bool IsSameBump(const Engine::Contact& collision);
    bool IsWayBlocked(const Engine::Ray& way, float distance, Engine::LayerMask mask) const;
    bool HasStandingRoom(Engine::LayerMask mask) const;
    void ShowSimpleModel(Engine::SceneObject& returning);
    void FinishGetOut();
    void HurryGetOut();
    void ForgetDummyDriver(Engine::SceneObject& returning);

    int m_ColorIndex = 0;
    float waterDepth = -1000.0f;  ///< the height of the water's surface
    LightHitCooldown lightHits;
    Engine::Ref<Engine::SceneObject> lastStruck;  ///< by the last bump that hurt
    std::int64_t lastStruckStep = -1;
    bool isTransformer = false;
    Engine::Ref<Engine::NavigationObstacle> obstacle;
    Engine::Ref<Engine::BoxCollider> boxSource;
    Engine::Ref<VehicleSource> vehicleSource;
    Engine::Ref<VehicleController> oldController;
    mutable Engine::Ref<VehicleStatus> vehStatus;
    mutable Engine::Ref<Engine::RigidBody> mainRigidbody;
    SlowUpdateProc verySlowUpdateProc;
};

}  // namespace Game::Vehicle
