#pragma once

#include "engine/math/Vector.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/traffic/drivers/DrivenCar.h"

namespace Engine {
class BoxCollider;
}

namespace Game::Traffic {

class RoadMap;
struct RoadMapPoint;

/// Drives a civilian car along the lanes, and stops for whatever stands in the trigger box on its object. It takes
/// the car off the road when that has left the active sectors and the view. Pooled.
class TrafficDriver final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TrafficDriver>& type);

    using Point = Engine::Ref<const RoadMapPoint>;

    static constexpr float StabilizationForce = 1000000.0f;
    static constexpr float ReturnToLineSpeed = 3.0f;        ///< extra weight of the way back to the lane
    static constexpr float LineFollowAccuracy = 0.1f;       ///< lane widths that the car may be off
    static constexpr float SpeedAccuracy = 0.1f;            ///< m/s
    static constexpr float MinSpeedValue = 0.2f;            ///< share of the cruise speed in the tightest turn
    static constexpr float StayTimeout = 0.3f;              ///< seconds from a clear box to driving on
    static constexpr float CollideTriggerSpeedCoef = 1.2f;  ///< seconds that the box looks ahead
    static constexpr float MinTriggerSize = 2.0f;           ///< metres
    static constexpr float KlaxonTimeoutMax = 15.0f;        ///< seconds
    static constexpr float KlaxonTimeoutMin = 3.0f;         ///< seconds
    static constexpr float SpeedLimitDistance = 30.0f;      ///< metres before a point from which its limit holds
    static constexpr float SpeedLimit = 100.0f;             ///< km/h
    static constexpr float OnBrakeForceMultiplier = 3.0f;
    static constexpr float OnBrakeForceRate = 3.0f;           ///< a second
    static constexpr float AccelerationImitationRate = 0.4f;  ///< a second
    static constexpr float MinPitch = 0.35f;
    static constexpr float MaxPitch = 1.1f;
    static constexpr float CalculateStartSpeedTime = 1.0f;  ///< seconds
    static constexpr float PushingBeforeBacking = 3.0f;     ///< seconds of standing on a clear road
    static constexpr float BackingSeconds = 1.5f;
    static constexpr float BackingReach = 3.0f;  ///< metres behind it that must be clear before and while it backs

    Engine::Ref<Engine::SoundSource> EngineAudioSource;
    float LookAhead = 12.0f;  ///< metres along its lane at which it aims
    float Patience = 25.0f;   ///< seconds of standing after which it is taken off the road, once nobody can see it

    bool IsControlled() const { return isControlled; }
    /// Whether anyone or anything stands within `BackingReach` behind its tail.
    bool IsClearBehind() const;
    Engine::Ref<Engine::RigidBody> RootBody() const { return car.Body; }

    void Init(Engine::Ref<RoadMap> map, Engine::RigidBody& body, const Engine::Transform& initialPoint, Point from,
              Point to, int startingLine);
    void DeInit();

    /// Lets the car roll to a halt.
    void DisableControll();

    /// Hands the car back to the traffic manager.
    void DestroyVehicle();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerStay(Engine::Collider& other) override;

private:
    /// Where to steer, and how well the car is lined up with it, from -1 to 1.
    struct Heading {
        Engine::Vector3 Direction;
        float Alignment = 0.0f;
    };

    Engine::Routine CalculateStartSpeed();
    float CalcCurrentCruiseVel() const;
    void Honk();
    void WaitForClearRoad();
    void FollowRoute();
    Heading FindHeading() const;
    void Accelerate(float alignment);
    void Steer(float steer);
    /// Whether it is backing away from something that its box does not look for, such as a wall or a tree.
    bool IsBackingOut();
    void BackOut(Engine::Vector3 direction);
    void SlowUpdate();
    void FitTrigger(float forSpeed);
    bool IsOutOfRange() const;
    bool IsJammedUnseen() const;

    DrivenCar car;
    Engine::Ref<Engine::BoxCollider> trigger;
    SlowUpdateProc slowUpdateProc;
    bool isControlled = false;

    Engine::Ref<RoadMap> m_Map;
    Point fromPoint;
    Point toPoint;
    int line = 1;
    Engine::Vector3 startLine;
    Engine::Vector3 target;
    Engine::Vector3 initPoint;
    float initTime = 0.0f;

    float cruiseVel = 20.0f;  ///< km/h
    float speed = 0.0f;       ///< m/s
    float accelerationImitation = 1.0f;
    float onBrakeForceMultiplier = OnBrakeForceMultiplier;
    bool roadBlocked = false;
    float stayTimeout = 0.0f;
    float standingTime = 0.0f;
    float pushingTime = 0.0f;  ///< against something, on a road that its box finds clear
    float backingTime = 0.0f;  ///< left of backing out
    float klaxonTimeout = KlaxonTimeoutMin;

    bool calculateStartSpeed = false;
    Engine::Ref<Vehicle::DrivableVehicle> lastVehicle;
    Engine::Ref<Engine::SceneObject> pseudoObsacleObject;
};

}  // namespace Game::Traffic
