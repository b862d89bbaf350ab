/*
 * Turns a chase, a retreat or a round of waypoints into throttle and steering for one car.
 * `InitChase` or `InitWaypointTour` binds the car through `Init`, which has to come before any
 * driving. From then on `OnPhysicsStep` measures the speed, lets one step method choose a
 * direction and a wanted speed, has these corrected for obstacles and for being stuck, and applies
 * the pedals. `Halt` ends the driving but keeps the car bound; `DeInit` lets go of it and resets
 * the state for the next use.
 */
#include "game/traffic/drivers/Autopilot.h"

#include "engine/audio/SoundSource.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/traffic/TrafficManager.h"
#include "game/traffic/drivers/DummyDriver.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/car/PoliceSiren.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Vehicle {

using Traffic::KilometresPerHour;

namespace {

constexpr float DestinationPeriod = 1.0f;
constexpr float TurningSpeedShare = 0.1f;

/// The hero, or the vehicle that he drives.
RigidBody& Quarry() {
    const Character::PlayerInteractionsManager& hero = *Character::PlayerInteractionsManager::Instance();
    return hero.IsDrivingAVehicle() ? *hero.LastDrivableVehicle->MainRigidbody() : *hero.Player()->MainRigidbody();
}

}  // namespace

REGISTER_CLASS(Autopilot);

void Autopilot::Describe(TypeBuilder<Autopilot>& type) {
    type.Field("Triggers", &Autopilot::Triggers);
    type.Field("NavMeshAgent", &Autopilot::NavMeshAgent);
    type.Field("DropPassengersBlockingLayer", &Autopilot::DropPassengersBlockingLayer);
    type.Field("MaxDistanceToDrop", &Autopilot::MaxDistanceToDrop);
    type.Field("CorneringSpeed", &Autopilot::CorneringSpeed);
    type.Field("StreetSpeed", &Autopilot::StreetSpeed);
    type.Field("m_OnInit", &Autopilot::m_OnInit);
    type.Field("m_DeInit", &Autopilot::m_DeInit);
    type.State("DriverExit", &Autopilot::DriverExit);
    type.State("DriverWasKilled", &Autopilot::DriverWasKilled);
    type.State("instanceDriver", &Autopilot::instanceDriver);
    type.State("isWorking", &Autopilot::isWorking);
    type.State("isStacked", &Autopilot::isStacked);
    type.State("speed", &Autopilot::speed);
    type.Property("Vehicle", &Autopilot::Vehicle);
    type.Property("IsLeaving", &Autopilot::IsLeaving);
    type.Method("LeaveTheChase", &Autopilot::LeaveTheChase);
    type.Method("DropPassangers", &Autopilot::DropPassangers);
}

void Autopilot::OnCreate() {
    constexpr float SensorPeriod = 0.5f;
    slowUpdateProc = {[this] { UpdateSensors(); }, SensorPeriod};
    engineAudioSource = Find<SoundSource>();
    if (!NavMeshAgent && Managers::GameManager::ShowDebugs) {
        Log::Error("NavMeshAgent not found");
    }
}

void Autopilot::InitChase(RigidBody& vehicleBody) {
    // `Init` fills `car`, which the next lines read. Only the starting speed is capped: with a
    // `MaxSpeed` of 180 the car may cruise at 180 km/h but starts at 100 km/h, about 27.8 m/s.
    Init(Tactic::Chase, vehicleBody);
    cruiseVel = car.Vehicle->MaxSpeed;
    vehicleBody.SetVelocity(vehicleBody.GetTransform().Forward() * std::min(cruiseVel, SpeedLimit) * KilometresPerHour);
    m_OnInit.Emit();
}

void Autopilot::InitWaypointTour(const List<Ref<Transform>>& tour, RigidBody& vehicleBody) {
    constexpr int SlowestPercent = 20;
    constexpr int FastestPercent = 69;
    Init(Tactic::WaypointTour, vehicleBody);
    const auto percent = static_cast<float>(Random::Range(SlowestPercent, FastestPercent + 1));
    cruiseVel = std::min(car.Vehicle->MaxSpeed * percent / 100.0f, SpeedLimit);
    // The list then stays empty, as `DeInit` left it, and `WaypointStep` answers with zero pedals.
    if (tour.Count() < 2) {
        return;
    }
    waypoints = tour;
    const auto nearest = std::ranges::min_element(waypoints, {}, [&](const Ref<Transform>& waypoint) {
        return Vector3::Distance(waypoint->Position(), vehicleBody.GetTransform().Position());
    });
    waypointIndex = static_cast<int>(nearest - waypoints.begin());
    SetDestination((*nearest)->Position(), 0.0f);
}

void Autopilot::Init(Tactic newTactic, RigidBody& vehicleBody) {
    tactic = newTactic;
    // The engine sound, the brakes and the sensor boxes below all need this car. `isWorking` is
    // raised last, so that sensors and physics steps do nothing before it is bound.
    car = Traffic::DrivenCar(vehicleBody);
    if (engineAudioSource) {
        car.PlayEngine(*engineAudioSource);
    }
    car.SetBrakeTorque(0.0f);
    InitSensors();
    NavMeshAgent->GetObject().SetActive(true);
    KeepNavigatorPlace();
    isWorking = true;
}

void Autopilot::DeInit() {
    isWorking = false;
    NavMeshAgent->GetObject().SetActive(false);
    if (engineAudioSource) {
        engineAudioSource->Stop();
    }
    // The wheels are released while `car` still holds them; after the assignment below these calls
    // would reach no wheel.
    car.SetBrakeTorque(0.0f);
    car.SetMotorTorque(0.0f);
    car.SetSteerAngle(0.0f);
    car = {};

    speed = 0.0f;
    isStacked = false;
    stackTimer = 0.0f;
    stackSteerSign = 0;
    exitBlockTime = 0.0f;
    waypoints.clear();
    // Zero makes the next `FollowRoads` plan at once if there is a road map, instead of steering
    // by the last route.
    nextRouteTime = 0.0f;
    isLeaving = false;
    instanceDriver = nullptr;
    DriverExit = false;
    DriverWasKilled = false;
    m_DeInit.Emit();
}

void Autopilot::OnFrame() {
    if (isWorking) {
        KeepNavigatorPlace();
    }
}

void Autopilot::KeepNavigatorPlace() {
    if (Transform& navigator = NavMeshAgent->GetTransform(); navigator.LocalPosition() != Vector3::Zero) {
        navigator.SetLocalPosition(Vector3::Zero);
    }
}

// A request that comes too soon is dropped, not kept. The step methods repeat theirs, so a period
// of one second gives the agent a fresh target about once a second.
void Autopilot::SetDestination(Vector3 point, float timeOut) {
    if (Time::Now() >= lastTimeSetDestination + timeOut) {
        NavMeshAgent->SetDestination(point);
        lastTimeSetDestination = Time::Now();
    }
}

void Autopilot::OnPhysicsStep() {
    if (!isWorking) {
        return;
    }
    if (car.Vehicle->DeepInWater) {
        Halt();
        return;
    }
    // The boxes are sized by the speed of the step before. `DetectStack` has to come after the new
    // measurement and before the step methods, because `ProceedSensors` gives no throttle to a
    // stuck car.
    slowUpdateProc.ProceedOnFixedUpdate();
    speed = car.ForwardSpeed();
    DetectStack();
    const Pedals pedals = tactic == Tactic::WaypointTour ? WaypointStep() : isLeaving ? LeaveStep() : ChaseStep();
    // The step may have let the occupant out, and a robot takes its car away with it.
    if (isWorking) {
        ThrottleFixedUpdate(pedals.Throttle);
        SteeringFixedUpdate(pedals.Steer);
        car.Vehicle->ApplyStabilization(Time::Delta() * StabilizationForce);
    }
    // The flags last for one step; `OnSensorStay` raises them again for whatever is still inside a
    // box.
    sensorFlags = {};
}

Autopilot::Pedals Autopilot::ChaseStep() {
    const RigidBody& quarry = Quarry();
    const Transform& place = quarry.GetTransform();
    const float distance = Vector2::Distance(NavMeshAgent->GetTransform().Position().XZ(), place.Position().XZ());
    exitBlockTime -= Time::Delta();
    // The car parks only if he is both nearer than `MaxDistanceToDrop` and slower than 5 km/h,
    // about 1.4 m/s. Height does not count in the distance.
    if (distance >= MaxDistanceToDrop || quarry.Velocity().Length() >= MaxTargetVelocityToDrop * KilometresPerHour) {
        return Hunt(place, distance);
    }
    const Pedals pedals = ProceedSensors(car.Sideways(place.Forward()), 0.0f);
    // Standing by him is not being stuck; a car that thought so could not brake.
    isStacked = false;
    TryToDropPassengers();
    return pedals;
}

// Beyond 30 metres the roads lead first, then the navigation agent, and a straight line serves
// while the agent offers no velocity. Nearer than that the car makes straight for a point 5 metres
// in front of him.
Autopilot::Pedals Autopilot::Hunt(const Transform& quarry, float distance) {
    const Vector3 aim = quarry.Position() + quarry.Forward() * TargetForwardShift;
    Vector3 direction = aim - car.Body->GetTransform().Position();
    if (distance > NavigatorToUseDistance) {
        SetDestination(aim, DestinationPeriod);
        if (const std::optional<Pedals> pedals = FollowRoads(aim)) {
            return *pedals;
        }
        if (const Vector3 desired = NavMeshAgent->DesiredVelocity(); desired != Vector3::Zero) {
            direction = desired;
        }
    }
    // A target behind calls for a slow turn: 18 km/h at a cruising speed of 180.
    const float wantedSpeed = IsBehind(direction) ? cruiseVel * TurningSpeedShare : cruiseVel;
    return ProceedStack(ProceedSensors(SteerTowards(direction), distance < CheckChaseDistance ? 0.0f : wantedSpeed));
}

void Autopilot::LeaveTheChase() {
    constexpr float FarAway = 300.0f;  // metres
    // A second call changes nothing, so the place to drive to is fixed once.
    if (!isWorking || std::exchange(isLeaving, true)) {
        return;
    }
    const Vector3 here = car.Body->GetTransform().Position();
    Vector3 away = (here - Quarry().GetTransform().Position()).WithY(0.0f);
    // Within a metre of him the line between the two is no dependable guide, so the car leaves the
    // way it faces. Otherwise, with him at the origin and the car at x 30, z 40, `away` becomes
    // 0.6 and 0.8, and the goal x 210, z 280.
    if (away.LengthSquared() < 1.0f) {
        away = car.Body->GetTransform().Forward().WithY(0.0f);
    }
    leavingFor = here + away.Normalized() * FarAway;
    if (const Ref<PoliceSiren> siren = car.Vehicle->FindInChildren<PoliceSiren>()) {
        siren->DeInit();
    }
}

/// Along the roads, at the pace of the streets, to wherever leads away from the hero.
Autopilot::Pedals Autopilot::LeaveStep() {
    cruiseVel = std::min(cruiseVel, StreetSpeed);
    if (const std::optional<Pedals> pedals = FollowRoads(leavingFor)) {
        return *pedals;
    }
    const Vector3 direction = leavingFor - car.Body->GetTransform().Position();
    const float wantedSpeed = IsBehind(direction) ? cruiseVel * TurningSpeedShare : cruiseVel;
    return ProceedStack(ProceedSensors(SteerTowards(direction), wantedSpeed));
}

/// The navigation mesh is made for walkers: its paths graze walls and lamp posts. So it only leads where no road does.
std::optional<Autopilot::Pedals> Autopilot::FollowRoads(Vector3 aim) {
    constexpr float OnRoadWithin = 9.0f;  // metres
    constexpr float LookAhead = 10.0f;    // metres
    constexpr float BrakingSeconds = 1.3f;
    constexpr float StraightWithinDegrees = 20.0f;
    constexpr float TurningRoundFromDegrees = 120.0f;

    const Traffic::TrafficManager& traffic = *Traffic::TrafficManager::Instance();
    const Transform& body = car.Body->GetTransform();
    if (traffic.m_RoadMapCars && Time::Now() >= nextRouteTime) {
        route = Traffic::RoadRoute(*traffic.m_RoadMapCars, body.Position(), body.Forward(), aim);
        nextRouteTime = Time::Now() + DestinationPeriod;
    }
    const Traffic::RoadRoute::Progress progress = route.Locate(body.Position());
    // An empty answer leaves the way to the caller: the car is over 9 metres off the route, or
    // less of it remains than the look ahead needs.
    if (progress.Off > OnRoadWithin || progress.Left < LookAhead) {
        return std::nullopt;
    }
    const auto wayTo = [&](float ahead) {
        return route.PointAt(progress.Done + ahead, traffic.RoadLineSize / 2.0f) - body.Position();
    };
    const Vector3 direction = wayTo(LookAhead);
    if (Vector3::Angle(body.Forward(), direction) > TurningRoundFromDegrees) {
        // It brakes straight, and then turns across the road rather than into the kerb.
        const float steer = speed > CorneringSpeed * KilometresPerHour ? 0.0f : -1.0f;
        return ProceedStack(ProceedSensors(steer, cruiseVel * TurningSpeedShare));
    }
    // The second look adds what the car covers in 1.3 seconds: at 20 m/s it lies 36 metres ahead.
    // The larger angle decides, so the car slows before a bend and stays slow until it is round.
    const Vector3 furtherOn = wayTo(LookAhead + std::abs(speed) * BrakingSeconds);
    const bool isTurning = std::max(Vector3::Angle(body.Forward(), direction),
                                    Vector3::Angle(body.Forward(), furtherOn)) > StraightWithinDegrees;
    const float wantedSpeed = std::min(cruiseVel, isTurning ? CorneringSpeed : StreetSpeed);
    return ProceedStack(ProceedSensors(SteerTowards(direction), wantedSpeed));
}

Autopilot::Pedals Autopilot::WaypointStep() {
    if (waypoints.empty()) {
        return {};
    }
    if (Vector3::Distance(car.Body->GetTransform().Position(), waypoints[waypointIndex]->Position()) < CheckDistance) {
        waypointIndex = (waypointIndex + 1) % waypoints.Count();
    }
    SetDestination(waypoints[waypointIndex]->Position(), DestinationPeriod);
    return ProceedStack(ProceedSensors(SteerTowards(NavMeshAgent->DesiredVelocity()), cruiseVel));
}

bool Autopilot::IsBehind(Vector3 direction) const {
    return Vector3::Dot(direction, car.Body->GetTransform().Forward()) < 0.0f;
}

float Autopilot::SteerTowards(Vector3 direction) const {
    // On level ground `Sideways` is the sine of the angle, so targets 30 and 150 degrees to the
    // right both give 0.5. For the one behind, only the sign is kept, which means full lock.
    const float steer = car.Sideways(direction);
    return IsBehind(direction) ? Math::Sign(steer) : steer;
}

void Autopilot::TryToDropPassengers() {
    constexpr float SlowEnough = 5.0f;
    constexpr float WaterLookAhead = 50.0f;
    if (speed >= SlowEnough || exitBlockTime > 0.0f) {
        return;
    }
    // Set before the checks, so that a failed attempt also waits its 2 seconds and the door and
    // the path are not examined in every step.
    exitBlockTime = ExitBlockedCheckFreq;
    Vector3 exitOffset;
    const bool isDoorBlocked =
        car.Vehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, GetTransform(), exitOffset, true);
    const PathSample ahead = NavMeshAgent->SampleAhead(WaterLookAhead);
    // A path that breaks off early counts as wet too.
    const bool isDry = !ahead.IsCutShort && ahead.Area != NavigationArea::Water;
    if (!isDoorBlocked && isDry && car.Vehicle->GetVehicleType() != VehicleType::Tank) {
        DropPassangers();
    }
}

void Autopilot::Halt() {
    isWorking = false;
    car.Body->SetVelocity(Vector3::Zero);
    car.SetMotorTorque(0.0f);
    car.SetBrakeTorque(BrakeTorque);
    NavMeshAgent->Stop();
}

void Autopilot::DropPassangers() {
    // The chase and `DummyDriver::DriverDie` both come here, so only the first call gets through
    // until `DeInit` lowers the flag.
    if (std::exchange(DriverExit, true)) {
        return;
    }
    Halt();
    const Ref<DummyDriver> driver = car.Vehicle->FindInChildren<DummyDriver>();
    if (!driver) {
        return;
    }
    DriverWasKilled = driver->DriverDead;
    // A dead man's slot is given back now. A living one keeps it until his figure returns to its
    // pool, through the event below.
    if (DriverWasKilled) {
        Traffic::TrafficManager::Instance()->FreeCopVehicleSlot();
    }
    driver->InitOutOfVehicle(false, Character::PlayerInteractionsManager::Instance()->Player(), false);
    car.Vehicle->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
    // This relies on `GetOut` setting the figure before its first wait.
    instanceDriver = driver->InitedStatusNPC();
    if (instanceDriver && !DriverWasKilled) {
        const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::Instance();
        instanceDriver->DiedEvent.Connect(this, &Autopilot::DropedCopKillEvent);
        PoolManager::Instance()->AddBeforeReturnEvent(instanceDriver, traffic.Get(),
                                                      [traffic](SceneObject&) { traffic->FreeCopVehicleSlot(); });
    }
}

void Autopilot::ChangeDropedCopKillEvent() {
    // Only the death is unsubscribed; the event that frees the slot belongs to the traffic manager
    // and stays.
    if (instanceDriver) {
        instanceDriver->DiedEvent.DisconnectAll(this);
    }
}

}  // namespace Game::Vehicle
