#pragma once

#include <array>
#include <optional>

#include "engine/scene/Layers.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/traffic/drivers/DrivenCar.h"
#include "game/traffic/roads/RoadRoute.h"
#include "game/vehicle/parts/CollisionTrigger.h"

namespace Engine {
class BoxCollider;
class NavigationAgent;
}  // namespace Engine
namespace Game::Character {
class HitEntity;
}

namespace Game::Vehicle {

/// Drives a police car after the hero, along the roads, round obstacles and out of corners, and lets the officer out
/// once the hero stands still nearby. It can also drive a tour of waypoints. Pooled.
/// The speed, in km/h, that a chasing car makes for: what it wants, unless something is in its front sensor, which
/// sets the pace a little below the car's own, whatever it wants: more, or a halt.
float PaceMadeFor(bool isSomethingAhead, float ownKilometresPerHour, float wantedKilometresPerHour);

class Autopilot : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Autopilot>& type);

    enum class Tactic { Chase, WaypointTour };

    static constexpr float SteerMaxAngle = 60.0f;  ///< degrees
    static constexpr float RotateForce = 10000.0f;
    static constexpr float PullForce = 300000.0f;
    static constexpr float EngineTorque = 10000.0f;
    static constexpr float BrakeTorque = 10.0f;
    static constexpr float OnBrakeForceMultiplier = 3.0f;
    static constexpr float StabilizationForce = 1000000.0f;
    static constexpr float CheckDistance = 10.0f;            ///< metres from which a waypoint counts as reached
    static constexpr float SpeedLimit = 100.0f;              ///< km/h, at the start and on a tour
    static constexpr float SpeedAccuracy = 5.0f;             ///< km/h of error that give full throttle
    static constexpr float CheckChaseDistance = 2.0f;        ///< metres from which the hero counts as reached
    static constexpr float NavigatorToUseDistance = 30.0f;   ///< metres; nearer than this it drives straight at him
    static constexpr float TargetForwardShift = 5.0f;        ///< metres ahead of him that it aims
    static constexpr float SensorSizeVelocityFactor = 0.6f;  ///< seconds that the side sensors look ahead
    static constexpr float MaxSensorVelocity = 50.0f;        ///< m/s
    static constexpr float MinSensorSize = 0.0f;             ///< metres
    static constexpr float StackVelocity = 3.0f;             ///< km/h below which it may be stuck
    static constexpr float StackTimeToAction = 3.0f;         ///< seconds
    static constexpr float OneWayTime = 1.0f;                ///< seconds of driving forwards after backing out
    static constexpr float MaxTargetVelocityToDrop = 5.0f;   ///< km/h
    static constexpr float ExitBlockedCheckFreq = 2.0f;      ///< seconds between attempts to get out

    Engine::Ref<Engine::SceneObject> Triggers;  ///< holds the five `CollisionTrigger` boxes
    Engine::Ref<Engine::NavigationAgent> NavMeshAgent;
    Engine::LayerMask DropPassengersBlockingLayer;
    float MaxDistanceToDrop = 20.0f;  ///< metres
    float CorneringSpeed = 32.0f;     ///< km/h at a street corner
    float StreetSpeed = 75.0f;        ///< km/h between corners, until he is near
    Engine::Signal<> m_OnInit;        ///< a chase has begun
    Engine::Signal<> m_DeInit;
    bool DriverExit = false;
    bool DriverWasKilled = false;

    Engine::Ref<DrivableVehicle> Vehicle() const { return car.Vehicle; }
    Engine::Ref<Engine::RigidBody> Root() const { return car.Body; }

    void InitChase(Engine::RigidBody& vehicleBody);
    void InitWaypointTour(const Engine::List<Engine::Ref<Engine::Transform>>& tour, Engine::RigidBody& vehicleBody);
    void DeInit();

    void OnSensorStay(Engine::Collider& otherCollider, CollisionTrigger::Sensor sensor);

    /// Stops for good and lets the occupant out.
    virtual void DropPassangers();
    virtual void DropedCopKillEvent() { DriverWasKilled = true; }

    /// The car is leaving the world without its occupant: stop listening for his death.
    virtual void ChangeDropedCopKillEvent();

    /// Whether somebody has got out, who then holds the car's slot in the traffic.
    bool HasDroppedDriver() const { return static_cast<bool>(instanceDriver); }

    /// Ends a chase that nobody wants any more: the siren goes quiet and the car drives off, away from the hero, until
    /// the traffic takes it back where he cannot see it go.
    void LeaveTheChase();
    bool IsLeaving() const { return isLeaving; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    /// Stands the car still and ends the driving.
    void Halt();

    Traffic::DrivenCar car;
    Engine::Ref<Character::HitEntity> instanceDriver;

private:
    struct Pedals {
        float Throttle = 0.0f;
        float Steer = 0.0f;
    };

    static constexpr int SensorCount = 5;

    void Init(Tactic newTactic, Engine::RigidBody& vehicleBody);
    void KeepNavigatorPlace();
    void SetDestination(Engine::Vector3 point, float timeOut);

    void InitSensors();
    void UpdateSensors();
    bool Senses(CollisionTrigger::Sensor sensor) const;
    Pedals ProceedSensors(float steer, float shouldBeSpeed) const;

    Pedals ChaseStep();
    Pedals LeaveStep();
    Pedals Hunt(const Engine::Transform& quarry, float distance);
    std::optional<Pedals> FollowRoads(Engine::Vector3 aim);
    void TryToDropPassengers();
    Pedals WaypointStep();
    float SteerTowards(Engine::Vector3 direction) const;
    bool IsBehind(Engine::Vector3 direction) const;
    void DetectStack();
    Pedals ProceedStack(Pedals pedals);
    void ThrottleFixedUpdate(float throttle);
    void SteeringFixedUpdate(float steer);

    Tactic tactic = Tactic::Chase;
    Engine::List<Engine::Ref<Engine::Transform>> waypoints;
    int waypointIndex = 0;
    Engine::Ref<Engine::SoundSource> engineAudioSource;
    SlowUpdateProc slowUpdateProc;
    std::array<Engine::Ref<Engine::BoxCollider>, SensorCount> sensors;
    std::array<bool, SensorCount> sensorFlags{};
    float lastTimeSetDestination = 0.0f;
    Traffic::RoadRoute route;
    float nextRouteTime = 0.0f;
    float speed = 0.0f;       ///< m/s
    float cruiseVel = 20.0f;  ///< km/h
    bool isWorking = false;
    bool isLeaving = false;
    Engine::Vector3 leavingFor;  ///< a point far beyond the car, seen from the hero
    bool isStacked = false;
    float stackTimer = 0.0f;
    int stackSteerSign = 0;
    float exitBlockTime = 0.0f;
};

/// Drives a robot in the shape of a car, which unfolds when it has caught the hero.
class TransformerAutopilot final : public Autopilot {
public:
    static void Describe(Engine::TypeBuilder<TransformerAutopilot>& type);

    void DropPassangers() override;
};

}  // namespace Game::Vehicle
