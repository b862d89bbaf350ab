#include "game/traffic/drivers/TrafficDriver.h"

#include "engine/audio/SoundSource.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Layers.h"
#include "game/camera/CameraManager.h"
#include "game/core/sectors/SectorManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/traffic/TrafficManager.h"
#include "game/traffic/lights/TrafficLight.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/parts/Impact.h"
#include "game/vehicle/parts/VehicleSpecific.h"

using namespace Engine;

namespace Game::Traffic {

REGISTER_CLASS(TrafficDriver);

void TrafficDriver::Describe(TypeBuilder<TrafficDriver>& type) {
    type.Field("EngineAudioSource", &TrafficDriver::EngineAudioSource);
    type.Field("LookAhead", &TrafficDriver::LookAhead);
    type.Field("Patience", &TrafficDriver::Patience);
    type.State("standingTime", &TrafficDriver::standingTime);
    type.State("backingTime", &TrafficDriver::backingTime);
    type.State("cruiseVel", &TrafficDriver::cruiseVel);
    type.State("speed", &TrafficDriver::speed);
    type.State("roadBlocked", &TrafficDriver::roadBlocked);
    type.State("target", &TrafficDriver::target);
    type.Property("IsControlled", &TrafficDriver::IsControlled);
    type.Property("IsClearBehind", &TrafficDriver::IsClearBehind);
    type.Method("DisableControll", &TrafficDriver::DisableControll);
    type.Method("DestroyVehicle", &TrafficDriver::DestroyVehicle);
}

void TrafficDriver::OnCreate() {
    constexpr float Period = 0.5f;
    slowUpdateProc = {[this] { SlowUpdate(); }, Period};
    trigger = Find<BoxCollider>();
}

void TrafficDriver::Init(Ref<RoadMap> map, RigidBody& body, const Transform& initialPoint, Point from, Point to,
                         int startingLine) {
    constexpr int SlowestPercent = 20;
    constexpr int FastestPercent = 39;

    m_Map = map;
    fromPoint = from;
    toPoint = to;
    line = startingLine;
    TrafficManager::Instance()->CalcTargetPoint(*m_Map, *fromPoint, *toPoint, line, startLine, target);
    initPoint = from->Point;
    initTime = Time::Now();
    GetTransform().SetPositionAndRotation(initialPoint.Position(), initialPoint.Rotation());

    car = DrivenCar(body);
    car.Vehicle->ConstraintsSetup(true);
    car.SetMotorTorque(0.0f);
    car.SetBrakeTorque(0.0f);
    car.PlayEngine(*EngineAudioSource);
    const auto percent = static_cast<float>(Random::Range(SlowestPercent, FastestPercent + 1));
    cruiseVel = std::min(car.Vehicle->MaxSpeed * percent / 100.0f, SpeedLimit);
    // It will start at that speed, so it must see as far as it then needs to stop.
    FitTrigger(cruiseVel * KilometresPerHour);

    isControlled = true;
    roadBlocked = false;
    stayTimeout = 0.0f;
    standingTime = 0.0f;
    pushingTime = 0.0f;
    backingTime = 0.0f;
    StartRoutine(CalculateStartSpeed());
}

void TrafficDriver::DeInit() {
    EngineAudioSource->Stop();
    EngineAudioSource->Clip = nullptr;
    isControlled = false;
    // Torques hold until they are overwritten, and would drive the car on.
    car.SetMotorTorque(0.0f);
    car.SetSteerAngle(0.0f);
    car = {};
}

void TrafficDriver::DisableControll() {
    isControlled = false;
    car.SetMotorTorque(0.0f);
    car.SetBrakeTorque(car.Vehicle->VehicleSpecificPrefab->BrakeTorque);
}

void TrafficDriver::DestroyVehicle() {
    TrafficManager::Instance()->TrafficVehicleOutOfRange(car.Vehicle, this);
}

Routine TrafficDriver::CalculateStartSpeed() {
    constexpr float SameWayWithinDegrees = 5.0f;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    calculateStartSpeed = true;

    Vector3 velocity = (target - startLine).Normalized() * cruiseVel * KilometresPerHour;
    for (float waited = 0.0f; waited < CalculateStartSpeedTime; waited += Time::Delta()) {
        const Vector3 forward = car.Body->GetTransform().Forward();
        if (lastVehicle && Vector3::Angle(lastVehicle->GetTransform().Forward(), forward) < SameWayWithinDegrees) {
            velocity = lastVehicle->MainRigidbody()->Velocity();
            break;
        }
        if (pseudoObsacleObject) {
            velocity = Vector3::Zero;
            break;
        }
        co_await NextFrame();
    }
    car.Body->SetVelocity(velocity);
    calculateStartSpeed = false;
}

void TrafficDriver::OnTriggerStay(Collider& other) {
    static const int stopZoneLayer = Layers::Index(TrafficLight::TrafficObstaclesLayerName);
    if (!isControlled) {
        return;
    }
    stayTimeout = StayTimeout;
    roadBlocked = true;
    if (calculateStartSpeed) {
        lastVehicle = other.FindInParents<Vehicle::DrivableVehicle>();
        pseudoObsacleObject = other.GetObject().Layer() == stopZoneLayer ? &other.GetObject() : nullptr;
    }
}

/// Once a step rather than once a frame: the forces of a long frame all land in the one step that follows it, and
/// the wheels keep a torque scaled by its length, so on a slow phone a waiting car would rock to and fro.
void TrafficDriver::OnPhysicsStep() {
    if (!isControlled || !car.Vehicle->OnGround) {
        return;
    }
    Honk();
    WaitForClearRoad();
    FollowRoute();
    const Heading heading = FindHeading();
    speed = car.ForwardSpeed();
    if (IsBackingOut()) {
        BackOut(heading.Direction);
    } else {
        Accelerate(heading.Alignment);
        Steer(car.Sideways(heading.Direction));
    }
    car.Vehicle->ApplyStabilization(Time::Delta() * StabilizationForce);
    slowUpdateProc.ProceedOnFixedUpdate();
}

void TrafficDriver::Honk() {
    klaxonTimeout = roadBlocked ? klaxonTimeout - Time::Delta() : KlaxonTimeoutMin;
    if (klaxonTimeout < 0.0f) {
        PointSoundManager::Instance()->PlaySoundAtPoint(car.Body->GetTransform().Position(), TypeOfSound::Klaxon);
        klaxonTimeout = Random::Range(KlaxonTimeoutMin, KlaxonTimeoutMax);
    }
}

void TrafficDriver::WaitForClearRoad() {
    stayTimeout = std::max(stayTimeout - Time::Delta(), 0.0f);
    roadBlocked = stayTimeout > 0.0f;
}

void TrafficDriver::FollowRoute() {
    constexpr float ReachedWithin = 3.0f;
    // Measured along the lane, so that a car which has been pushed aside does not circle round the lane's end.
    const Vector3 way = target - car.Body->GetTransform().Position();
    if (Vector3::Dot(way, (target - startLine).Normalized()) < ReachedWithin) {
        TrafficManager::GetNextRoute(*m_Map, fromPoint, toPoint, line);
        TrafficManager::Instance()->CalcTargetPoint(*m_Map, *fromPoint, *toPoint, line, startLine, target);
    }
}

TrafficDriver::Heading TrafficDriver::FindHeading() const {
    const Transform& body = car.Body->GetTransform();
    // Lanes lie above the road. Measured in space, a car in the middle of its lane would always count as off it.
    const Vector3 toEnd = (target - body.Position()).WithY(0.0f);
    const Vector3 along = (target - startLine).WithY(0.0f).Normalized();
    const Vector3 across = Vector3::Cross(along, Vector3::Up);
    // Aiming at the far end of a long lane, it would cut each corner through the oncoming queue.
    const Vector3 way = toEnd - along * std::max(Vector3::Dot(toEnd, along) - LookAhead, 0.0f);
    const Vector3 toTarget = way.Normalized();
    const float alignment = Vector3::Dot(toTarget, body.Forward());

    const float offLane = std::abs(Vector3::Dot(way, across));
    if (offLane <= LineFollowAccuracy * TrafficManager::Instance()->RoadLineSize) {
        return {toTarget, alignment};
    }
    return {toTarget + across * Vector3::Dot(across, toTarget) * ReturnToLineSpeed, alignment / 2.0f};
}

float TrafficDriver::CalcCurrentCruiseVel() const {
    if (roadBlocked) {
        return 0.0f;
    }
    const bool isNearPoint =
        Vector3::Distance(car.Body->GetTransform().Position(), toPoint->Point) < SpeedLimitDistance;
    return (isNearPoint ? std::min(cruiseVel, toPoint->SpeedLimit) : cruiseVel) * KilometresPerHour;
}

void TrafficDriver::Accelerate(float alignment) {
    const float seconds = Time::Delta();
    const float cruiseSpeed = CalcCurrentCruiseVel();
    const float shortfall = cruiseSpeed * std::max(std::abs(alignment), MinSpeedValue) - speed;
    const float throttle = std::abs(shortfall) <= SpeedAccuracy ? 0.0f : Math::Sign(shortfall);
    const bool isBraking = throttle * speed < 0.0f;

    accelerationImitation =
        cruiseSpeed == 0.0f ? 0.0f : Math::Lerp(accelerationImitation, 1.0f, seconds * AccelerationImitationRate);
    onBrakeForceMultiplier =
        isBraking ? Math::Lerp(onBrakeForceMultiplier, OnBrakeForceMultiplier, seconds * OnBrakeForceRate) : 0.0f;
    const float pitch = Math::Clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch);
    EngineAudioSource->Pitch = Math::Lerp(EngineAudioSource->Pitch, pitch, seconds);

    const Vehicle::VehicleSpecific& tuning = *car.Vehicle->VehicleSpecificPrefab;
    const float effort = throttle * seconds * (isBraking ? onBrakeForceMultiplier : accelerationImitation);
    car.Body->AddRelativeForce(Vector3::Forward * effort * static_cast<float>(tuning.PullForce));
    car.SetMotorTorque(throttle * seconds * accelerationImitation * static_cast<float>(tuning.EngineTorque));
}

void TrafficDriver::Steer(float steer) {
    const Vehicle::VehicleSpecific& tuning = *car.Vehicle->VehicleSpecificPrefab;
    const float torque = Math::Sign(speed) * steer * static_cast<float>(tuning.RotateForce) * Time::Delta();
    car.Body->AddRelativeTorque(Vector3::Up * torque);
    if (car.SteeringWheels) {
        const float angle = steer * static_cast<float>(tuning.SteerMaxAngle) * car.SteeringShare(speed);
        car.Vehicle->SteerStabilization(angle);
        car.SetSteerAngle(angle);
    }
}

/// A car that was pushed or turned off its lane may stand with its nose against a shop front or a tree. It does not
/// stop for those, so it would push against them for ever; after a while of standing on a clear road it backs away,
/// once nobody stands behind it, and stops backing as soon as someone does.
bool TrafficDriver::IsBackingOut() {
    constexpr float StandingBelow = 0.5f;
    if (backingTime > 0.0f) {
        backingTime = IsClearBehind() ? backingTime - Time::Delta() : 0.0f;
        return backingTime > 0.0f;
    }
    const bool isPushing = CalcCurrentCruiseVel() > 0.0f && std::abs(speed) < StandingBelow;
    pushingTime = isPushing ? pushingTime + Time::Delta() : 0.0f;
    if (pushingTime < PushingBeforeBacking || !IsClearBehind()) {
        return false;
    }
    pushingTime = 0.0f;
    backingTime = BackingSeconds;
    return true;
}

bool TrafficDriver::IsClearBehind() const {
    // Clear of the road and the kerbs it may have mounted, low enough to find a child or a body lying there.
    constexpr float ClearOfGround = 0.3f;
    const Transform& body = car.Body->GetTransform();
    const Vehicle::VehicleSpecific& size = *car.Vehicle->VehicleSpecificPrefab;
    const Vector3 tail = car.Vehicle->ClosestPointOfBody(body.Position() - body.Forward() * size.MaxLength);
    const float height = size.MaxHeight - ClearOfGround;
    const Vector3 tailOnGround = tail - body.Up() * Vector3::Dot(tail - body.Position(), body.Up());
    const Vector3 center =
        tailOnGround + body.Up() * (ClearOfGround + height / 2.0f) - body.Forward() * (BackingReach / 2.0f);
    const Vector3 halfSize{size.MaxWidth / 2.0f, height / 2.0f, BackingReach / 2.0f};
    const Vehicle::ImpactLayers& layers = Vehicle::ImpactLayers::Get();
    const LayerMask obstacles = LayerMask::OfLayer(layers.Default) | LayerMask::OfLayer(layers.Building) |
                                LayerMask::OfLayer(layers.SimpleStaticObject) | LayerMask::OfLayer(layers.BigDynamic) |
                                LayerMask::OfLayer(layers.SmallDynamic) | LayerMask::OfLayer(layers.Character);
    Transform& own = car.Vehicle->GetTransform();
    return std::ranges::all_of(Physics::OverlapBox(center, halfSize, body.Rotation(), {obstacles, Triggers::Ignore}),
                               [&own](const Ref<Collider>& found) { return found->GetTransform().IsInside(own); });
}

void TrafficDriver::BackOut(Vector3 direction) {
    const float seconds = Time::Delta();
    const Vehicle::VehicleSpecific& tuning = *car.Vehicle->VehicleSpecificPrefab;
    car.Body->AddRelativeForce(Vector3::Back * seconds * static_cast<float>(tuning.PullForce));
    car.SetMotorTorque(-seconds * static_cast<float>(tuning.EngineTorque));
    // In reverse, wheels turned away from its way swing its nose towards it.
    Steer(-car.Sideways(direction));
}

void TrafficDriver::SlowUpdate() {
    constexpr float StandingBelow = 0.5f;
    FitTrigger(speed);
    standingTime = std::abs(speed) < StandingBelow ? standingTime + slowUpdateProc.DeltaTime() : 0.0f;
    if (IsOutOfRange() || IsJammedUnseen()) {
        DestroyVehicle();
    }
}

void TrafficDriver::FitTrigger(float forSpeed) {
    constexpr float ClearOfGround = 0.51f;
    const Vector3 size = trigger->Size().WithZ(std::max(std::abs(forSpeed) * CollideTriggerSpeedCoef, MinTriggerSize));
    trigger->SetSize(size);
    trigger->SetCenter({0.0f, size.y * ClearOfGround, size.z / 2.0f});
}

/// Drivers never overtake, and back up only from what their box does not see, so one abandoned car would otherwise
/// gather all the traffic behind it, and two that stand in each other's boxes would wait for each other for ever.
bool TrafficDriver::IsJammedUnseen() const {
    constexpr float TooFarToNotice = 100.0f;
    if (standingTime < Patience) {
        return false;
    }
    const Vector3 position = car.Body->GetTransform().Position();
    const float distance = Vector3::Distance(position, SectorManager::Instance()->DynamicWorldCenter());
    // The hero may be walking up to it, or pulling its driver out.
    constexpr float WithinHisReach = 20.0f;
    return distance > TooFarToNotice ||
           (distance > WithinHisReach && !Cameras::CameraManager::Instance()->IsInCameraFrustrum(position));
}

bool TrafficDriver::IsOutOfRange() const {
    constexpr float GraceSeconds = 2.0f;
    const SectorManager& sectors = *SectorManager::Instance();
    const Vector3 position = car.Body->GetTransform().Position();
    if (sectors.IsInActiveSector(position) || Cameras::CameraManager::Instance()->IsInCameraFrustrum(position)) {
        return false;
    }
    return Time::Now() > initTime + GraceSeconds || !sectors.IsInActiveSector(initPoint);
}

}  // namespace Game::Traffic
