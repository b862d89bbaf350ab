/*
 * Fills the world with cars and pedestrians up to their limits and takes police cars away when a
 * chase ends. OnCreate claims the instance and delays BeginTraffic, which files the road points by
 * sector and sets awaked; from then on the physics step drives SlowUpdate. SpawnTraffic picks the
 * points there and calls the spawn function it is given. Cars are called off in two ways:
 * CallOffPoliceCars lets them drive away until ReturnLeavingCarsOutOfView takes them, while
 * CalmDownCops returns them to the pool at once.
 */
#include "game/traffic/TrafficManager.h"

#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/SectorManager.h"
#include "game/factions/FactionsManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/traffic/drivers/Autopilot.h"
#include "game/traffic/spawning/FastSpawnArea.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Traffic {

namespace {

constexpr float StartDelay = 10.0f;
// Each slow update asks for one car and one pedestrian, so this period also sets how fast the
// streets fill up.
constexpr float SpawnPeriod = 0.5f;
// Stands in for the configured cooldown while the player is in a fast spawn area.
constexpr float FastTransformerCooldown = 1.0f;

// Groups a map's points by the sector they lie in, so that spawning need look only at the active
// sectors. Without a map it logs the error and returns nothing filed, which leaves that kind of
// traffic out and lets the other go on.
OrderedMap<int, List<RoadMapPointRef>> FileBySector(Ref<RoadMap> map, const char* errorWithoutMap) {
    OrderedMap<int, List<RoadMapPointRef>> filed;
    if (!map) {
        Log::Error("{}", errorWithoutMap);
        return filed;
    }
    for (const RoadMapPoint& point : *map) {
        filed[SectorManager::Instance()->GetSector(point.Point)].push_back(point);
    }
    return filed;
}

}  // namespace

REGISTER_CLASS(TrafficManager);

void TrafficManager::Describe(TypeBuilder<TrafficManager>& type) {
    type.Field("RoadLineSize", &TrafficManager::RoadLineSize);
    type.Field("OffsetFromCrossRoadPoint", &TrafficManager::OffsetFromCrossRoadPoint);
    type.Field("SideWalkLineSize", &TrafficManager::SideWalkLineSize);
    type.Field("m_RoadMapCars", &TrafficManager::m_RoadMapCars);
    type.Field("m_RoadMapPedestrian", &TrafficManager::m_RoadMapPedestrian);
    type.Field("DebugShowLines", &TrafficManager::DebugShowLines);
    type.Field("CollisionDetectionLayes", &TrafficManager::CollisionDetectionLayes);
    type.Field("MaxCountVehicles", &TrafficManager::MaxCountVehicles);
    type.Field("MaxCountPedestrians", &TrafficManager::MaxCountPedestrians);
    type.Field("m_CitizenSpawnVehicles", &TrafficManager::m_CitizenSpawnVehicles);
    type.Field("VehicleDriversWeight", &TrafficManager::VehicleDriversWeight);
    type.Field("CiviliansWeightPoints", &TrafficManager::CiviliansWeightPoints);
    type.Field("m_CopsSpawnList", &TrafficManager::m_CopsSpawnList);
    type.Field("CopsSpawnCooldown", &TrafficManager::CopsSpawnCooldown);
    type.Field("CopsPerStar", &TrafficManager::CopsPerStar);
    type.Field("TransformerAutopilotPrefab", &TrafficManager::TransformerAutopilotPrefab);
    type.Field("TransformerVehiclesPrefab", &TrafficManager::TransformerVehiclesPrefab);
    type.Field("TransformerSpawnCooldown", &TrafficManager::TransformerSpawnCooldown);
    type.State("spawnedNpcs", &TrafficManager::spawnedNpcs);
    type.State("spawnedVehicle", &TrafficManager::spawnedVehicle);
    type.State("currentVehicleCount", &TrafficManager::currentVehicleCount);
    type.State("currentPedestrianCount", &TrafficManager::currentPedestrianCount);
    type.State("currentCopsVehicleCount", &TrafficManager::currentCopsVehicleCount);
    type.State("currentTransformersCount", &TrafficManager::currentTransformersCount);
    type.State("currStarsCount", &TrafficManager::currStarsCount);
    type.State("deffTransformerSpawnTime", &TrafficManager::deffTransformerSpawnTime);
    type.Property("Awaked", &TrafficManager::Awaked);
    type.Method("ChangeTrafficDensity", &TrafficManager::ChangeTrafficDensity);
    type.Method("CalmDownCops", &TrafficManager::CalmDownCops);
    type.Method("ResetTransformersSpawnTime", &TrafficManager::ResetTransformersSpawnTime);
    type.Method("ProblemFixer", &TrafficManager::ProblemFixer);
}

Ref<TrafficManager> TrafficManager::Instance() {
    // Throws instead of returning none, so callers can use the result unchecked but must not ask
    // before a manager has been created.
    if (!instance) {
        throw Error("TrafficManager is not initialized");
    }
    return instance;
}

void TrafficManager::OnCreate() {
    // The first manager keeps the place; a later one does not push it out.
    if (!instance) {
        instance = this;
    }
    CallLater(StartDelay, &TrafficManager::BeginTraffic);
}

void TrafficManager::BeginTraffic() {
    if (!instance) {
        instance = this;
    }
    sectorToRoadPoints = FileBySector(m_RoadMapCars, "Missing SerializedMapForVehicle");
    sectorToSidewalkPoints = FileBySector(m_RoadMapPedestrian, "Missing SerializedMapForPedestrian");
    slowUpdateProc = {[this] { SlowUpdate(); }, SpawnPeriod};
    BuildPedestrianDistributions();
    // Keeps the configured cooldown aside, because UpdateTransformerSpawnRate overwrites
    // TransformerSpawnCooldown at each slow update. It has to be copied before the first of them.
    deffTransformerSpawnTime = TransformerSpawnCooldown;
    // The clock runs from the start of the program, so the first robots' wait counts from now, not from whenever the
    // player left the menu: a new city always gives him a full cooldown before the first raid.
    ResetTransformersSpawnTime();
    if (Factions::FactionsManager::HasInstance()) {
        Factions::FactionsManager::Instance()->PoliceGaveUpEvent.ConnectOnce(this, &TrafficManager::CallOffPoliceCars);
    }
    // Set last, since it lets OnPhysicsStep through to SlowUpdate, which needs the filed points,
    // the timer and the saved cooldown.
    awaked = true;
}

void TrafficManager::OnPhysicsStep() {
    if (awaked) {
        slowUpdateProc.ProceedOnFixedUpdate();
    }
}

void TrafficManager::SlowUpdate() {
    // A count below zero would let too many in: at -3 with a limit of 10, thirteen could be added
    // before the limit held.
    currentPedestrianCount = std::max(0, currentPedestrianCount);
    if (currentVehicleCount < MaxCountVehicles) {
        currentVehicleCount += SpawnTraffic(1, sectorToRoadPoints, &TrafficManager::SpawnVehicleAtPoint);
    }
    if (currentPedestrianCount < MaxCountPedestrians) {
        currentPedestrianCount += SpawnTraffic(1, sectorToSidewalkPoints, &TrafficManager::SpawnPedestrtianAtPoint);
    }
    UpdateTransformerSpawnRate();
    ReturnLeavingCarsOutOfView();
}

// Visits the active sectors, and the points in each, from a random start and wrapping round, so
// that no place is favoured and none is tried twice. With 4 sectors and a start at 2 the order is
// 2, 3, 0, 1. It stops once enough have been spawned, and returns how many that was, which may be
// 0.
int TrafficManager::SpawnTraffic(int countToSpawn, const PointsBySector& sectorToPoints, SpawnAtPoint spawnAtPoint) {
    const SectorManager& sectors = *SectorManager::Instance();
    // The list is a member reused between calls, so the last call's sectors are cleared out first.
    currentActiveSectors.clear();
    const int sectorCount = sectors.GetAllActiveSectorsNonAlloc(currentActiveSectors);
    const Vector3 camera = sectors.DynamicWorldCenter();

    int spawned = 0;
    const int firstSector = Random::Range(0, sectorCount);
    for (int sector = 0; sector < sectorCount && spawned < countToSpawn; ++sector) {
        const auto* points = sectorToPoints.Find(currentActiveSectors[(firstSector + sector) % sectorCount]);
        // A sector with no points on this map counts as 0, which skips the inner loop and its
        // division by the count.
        const int pointCount = points ? points->Count() : 0;
        const int firstPoint = Random::Range(0, pointCount);
        for (int visited = 0; visited < pointCount && spawned < countToSpawn; ++visited) {
            const RoadMapPoint& point = *(*points)[(firstPoint + visited) % pointCount];
            // Points within one sector size of the world's centre are passed over, so that nothing
            // appears close by.
            if (Vector3::Distance(point.Point, camera) > sectors.DynamicSectorSize()) {
                // A spawn that reports 0 leaves the total as it was, and the search goes on to the
                // next point.
                spawned += (this->*spawnAtPoint)(point);
            }
        }
    }
    return spawned;
}

// Picks one destination for the point, then looks for a lane whose start is clear within the
// radius. Only the start is tested, not the way to the end. The result is empty if the point has
// no links or if the start of each lane is taken.
std::optional<TrafficManager::Lane> TrafficManager::FindFreeLane(const RoadMap& map, const RoadMapPoint& point,
                                                                 LaneEnds laneEnds, float radius) const {
    if (point.links.empty()) {
        return std::nullopt;
    }
    Lane lane{point, BestDestinationPoint(map, point)};
    const int first = Random::Range(0, point.LineCount);
    for (int tried = 0; tried < point.LineCount; ++tried) {
        // Lanes are numbered from 1: with 3 lanes and a first of 2, the tries are lanes 3, 1 and
        // 2.
        lane.Line = (first + tried) % point.LineCount + 1;
        (this->*laneEnds)(map, point, *lane.To, lane.Line, lane.Start, lane.End);
        if (Physics::OverlapSphere(lane.Start, radius, CollisionDetectionLayes).empty()) {
            return lane;
        }
    }
    return std::nullopt;
}

void TrafficManager::ChangeTrafficDensity(float value) {
    // The fraction is dropped, so 12.9 gives a limit of 12 for cars and for pedestrians. Lowering
    // it only holds back new ones; those already out are not removed here.
    MaxCountVehicles = Math::TruncateToInt(value);
    MaxCountPedestrians = MaxCountVehicles;
}

void TrafficManager::CalmDownCops() {
    // Goes through a copy, so the list itself may change while controllers are being swapped.
    for (const Ref<Enemy::BaseNPC>& npc : spawnedNpcs.Copy()) {
        if (npc && npc->StatusNpc->Faction == Factions::Faction::Police) {
            npc->ChangeController(npc->QuietControllerType);
        }
    }
    // The condition accepts any autopilot, so robot cars go as well, unlike in CallOffPoliceCars.
    SendAwayChasingCars([](const Vehicle::Autopilot&) { return true; });
}

// Sends the chasing cars off under their own power and lists them for ReturnLeavingCarsOutOfView.
// Nothing goes back to the pool here, and the car the hero is driving is left alone.
void TrafficManager::CallOffPoliceCars() {
    const Character::PlayerInteractionsManager& hero = *Character::PlayerInteractionsManager::Instance();
    for (const Ref<Vehicle::DrivableVehicle>& vehicle : spawnedVehicle) {
        if (!vehicle || (hero.inVehicle && hero.LastDrivableVehicle == vehicle)) {
            continue;
        }
        // Robot cars hunt the hero on their own account, and a car whose officers are out has ended its chase already.
        const Ref<Vehicle::Autopilot> autopilot = vehicle->FindInChildren<Vehicle::Autopilot>();
        if (autopilot && !dynamic_cast<const Vehicle::TransformerAutopilot*>(autopilot.Get()) &&
            !autopilot->DriverExit && !autopilot->IsLeaving()) {
            // A car that is already leaving has been filtered out above, so a second call does not
            // list it twice.
            autopilot->LeaveTheChase();
            leavingPoliceCars.push_back(vehicle);
        }
    }
}

void TrafficManager::ReturnLeavingCarsOutOfView() {
    constexpr float WithinHisReach = 20.0f;  // metres; he may be walking up to it
    constexpr float OutOfSight = 150.0f;     // metres
    if (leavingPoliceCars.empty()) {
        return;
    }
    const Character::PlayerInteractionsManager& hero = *Character::PlayerInteractionsManager::Instance();
    const Cameras::CameraManager& cameras = *Cameras::CameraManager::Instance();
    const Vector3 viewer = SectorManager::Instance()->DynamicWorldCenter();
    // Returning true drops the car from the list, whether it was just put back in the pool or is
    // no longer to be taken.
    leavingPoliceCars.RemoveIf([&](const Ref<Vehicle::DrivableVehicle>& vehicle) {
        const Ref<Vehicle::Autopilot> autopilot = vehicle ? vehicle->FindInChildren<Vehicle::Autopilot>() : nullptr;
        // Gone already, taken by the hero, or stopped by something on the way: no longer ours to take.
        if (!autopilot || !autopilot->IsLeaving() || autopilot->DriverExit ||
            (hero.inVehicle && hero.LastDrivableVehicle == vehicle)) {
            return true;
        }
        const Vector3 position = vehicle->GetTransform().Position();
        const float distance = Vector3::Distance(position, viewer);
        // At 160 m a car goes even if it is in view; at 60 m it goes only when the camera does not
        // see it; at 15 m it stays, even behind the hero's back.
        if (distance > OutOfSight || (distance > WithinHisReach && !cameras.IsInCameraFrustrum(position))) {
            PoolManager::Instance()->ReturnToPool(vehicle);
            return true;
        }
        return false;
    });
}

void TrafficManager::SendAwayChasingCars(const std::function<bool(const Vehicle::Autopilot&)>& isToGo) {
    const Character::PlayerInteractionsManager& hero = *Character::PlayerInteractionsManager::Instance();
    // A copy is walked because returning a car to the pool may change spawnedVehicle.
    for (const Ref<Vehicle::DrivableVehicle>& vehicle : spawnedVehicle.Copy()) {
        if (!vehicle || (hero.inVehicle && hero.LastDrivableVehicle == vehicle)) {
            continue;
        }
        const Ref<Vehicle::Autopilot> autopilot = vehicle->FindInChildren<Vehicle::Autopilot>();
        if (autopilot && isToGo(*autopilot)) {
            PoolManager::Instance()->ReturnToPool(vehicle);
        }
    }
}

void TrafficManager::TrafficVehicleOutOfRange(Ref<Vehicle::DrivableVehicle> vehicle,
                                              Ref<TrafficDriver> /*trafficDriver*/) {
    // Done while the car is still in use here, before the pool takes it back.
    vehicle->CheckInertiaTensor();
    PoolManager::Instance()->ReturnToPool(vehicle);
}

void TrafficManager::ResetTransformersSpawnTime() {
    lastTransformerSpawnTime = Time::Now();
}

// Writes one of two values each time, so the cooldown recovers by itself: with 60 configured it is
// 1 inside a fast spawn area and 60 again at the first slow update after the player leaves.
void TrafficManager::UpdateTransformerSpawnRate() {
    TransformerSpawnCooldown = FastSpawnArea::PlayerInArea() ? FastTransformerCooldown : deffTransformerSpawnTime;
}

}  // namespace Game::Traffic
