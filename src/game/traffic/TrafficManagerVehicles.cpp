/*
 * Picks a car, finds it room, and gives it something to drive it. The templates are chosen first,
 * because the car's length decides how much free lane is needed; only then are copies taken from
 * the pools. The component found on the driving object, not the choice, decides between robot,
 * police and civilian start. Slots taken at the start are given back by callbacks that run before
 * the objects return to their pools, so whatever takes a slot here must also register its release.
 */
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/core/pools/PoolManager.h"
#include "game/factions/FactionsManager.h"
#include "game/factions/RelationManager.h"
#include "game/npc/status/DriverStatus.h"
#include "game/traffic/TrafficManager.h"
#include "game/traffic/drivers/Autopilot.h"
#include "game/traffic/drivers/DummyDriver.h"
#include "game/traffic/drivers/TrafficDriver.h"
#include "game/traffic/spawning/FastSpawnArea.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/damage/VehicleStatus.h"
#include "game/vehicle/parts/VehicleSpecific.h"
#include "game/vehicle/transformer/CarTransformer.h"

using namespace Engine;

namespace Game::Traffic {

using Factions::Faction;
using Vehicle::Autopilot;
using Vehicle::DrivableVehicle;

namespace {

/// Takes a copy that rides in the car, and goes back to its pool with it unless it has left by then.
SceneObject& TakePassenger(Ref<SceneObject> prefab, DrivableVehicle& car, const Transform& place) {
    PoolManager& pools = *PoolManager::Instance();
    const Ref<SceneObject> passenger = pools.GetFromPool(prefab, place.Position(), place.Rotation());
    passenger->GetTransform().SetParent(car.GetTransform());
    // Tied to the car's return, so a passenger needs no separate clean-up while it is still
    // inside.
    pools.AddBeforeReturnEvent(car, &car, [passenger](SceneObject& returning) {
        if (passenger->GetTransform().IsInside(returning.GetTransform())) {
            PoolManager::Instance()->ReturnToPool(passenger);
        }
    });
    return *passenger;
}

}  // namespace

bool TrafficManager::CheckCopsSpawn() {
    constexpr float OneStar = Factions::PlayerRelations::OneStarWeight;
    const float standing = Factions::FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police);
    // At two and a half times `OneStar` this gives 2 stars, and with 2 `CopsPerStar` a limit of 4
    // cars. The sign is lost here, so the return tests separately that the standing is bad. Both
    // fields are refreshed even when the answer is false.
    currStarsCount = Math::TruncateToInt(std::abs(standing) / OneStar);
    maxCopsVehicle = CopsPerStar * currStarsCount;
    return standing <= -OneStar && Time::Now() - lastCopsSpawnTime >= CopsSpawnCooldown &&
           currentCopsVehicleCount < maxCopsVehicle && currentTransformersCount < TransformersMaxCount;
}

TrafficManager::CarChoice TrafficManager::ChooseCar() {
    constexpr float ShortestRobotCooldown = 1.0f;
    // The scene's own cooldown decides whether there are waves at all, the current one how long to
    // wait. A player in a fast spawn area opens the window regardless of both.
    const bool isRobotDue = deffTransformerSpawnTime >= ShortestRobotCooldown &&
                            Time::Now() - lastTransformerSpawnTime > TransformerSpawnCooldown;
    const bool isRobotWindow = FastSpawnArea::PlayerInArea() || isRobotDue;

    // Asked even if a robot is then chosen: the answer sets that robot's faction, and the call
    // refreshes the star count used to pick the police list.
    CarChoice choice{.IsPoliceCall = CheckCopsSpawn()};
    if (isRobotWindow && currentTransformersCount < TransformersMaxCount && !TransformerVehiclesPrefab.empty()) {
        choice.Car = Random::Shared().Pick(TransformerVehiclesPrefab);
        choice.Driver = TransformerAutopilotPrefab;
        choice.IsRobotWave = true;
        return choice;
    }
    const Ref<SpawnVehicleList> list =
        choice.IsPoliceCall ? m_CopsSpawnList.GetListByStar(currStarsCount) : m_CitizenSpawnVehicles;
    // Without a list the car stays empty, and the caller spawns nothing.
    if (list) {
        choice.Car = list->m_VehicleList->GetRandomVehicle();
        choice.Driver = list->m_AutoPilotPrefab;
    }
    return choice;
}

int TrafficManager::SpawnVehicleAtPoint(const RoadMapPoint& point) {
    const CarChoice choice = ChooseCar();
    if (!choice.Car) {
        return 0;
    }
    const float length = choice.Car->VehicleSpecificPrefab->MaxLength;
    const std::optional<Lane> lane = FindFreeLane(*m_RoadMapCars, point, &TrafficManager::CalcTargetPoint, length);
    // Nothing has left a pool yet, so giving up here leaves nothing to undo.
    if (!lane) {
        return 0;
    }
    DrivableVehicle& car = *TakeCar(choice, *lane);
    SceneObject& driver = TakePassenger(choice.Driver, car, *car.VehiclePoints.TrafficDriverPosition);
    // Must come before the plain `Autopilot` test, since a robot's is one as well. Robot cars get
    // no dummy driver.
    if (const Ref<Autopilot> robot = driver.Find<Vehicle::TransformerAutopilot>()) {
        StartRobot(*robot, car, choice);
        return 1;
    }
    SeatDriver(car, choice);
    if (const Ref<Autopilot> police = driver.Find<Autopilot>()) {
        StartPolice(*police, car);
    } else {
        StartCivilian(*driver.Find<TrafficDriver>(), car, *lane);
    }
    return 1;
}

Ref<DrivableVehicle> TrafficManager::TakeCar(const CarChoice& choice, const Lane& lane) {
    PoolManager& pools = *PoolManager::Instance();
    const Ref<DrivableVehicle> car =
        pools.GetFromPool(choice.Car, lane.Start, Quaternion::LookRotation(lane.End - lane.Start));
    car->GetTransform().SetParent(GetTransform());
    spawnedVehicle.push_back(car);
    pools.AddBeforeReturnEvent(car, this, [this, car](SceneObject&) {
        spawnedVehicle.Remove(car);
        --currentVehicleCount;
        // A car that still has a driver keeps its faction; an empty one must not carry the old one
        // into its next use.
        if (!car->CurrentDriver) {
            car->GetVehicleStatus()->Faction = Faction::NoneFaction;
        }
    });
    return car;
}

void TrafficManager::SeatDriver(DrivableVehicle& car, const CarChoice& choice) {
    // Looked up by the template, not by the copy taken from the pool.
    const Ref<Vehicle::DummyDriver> prefab = VehicleDriversWeight->GetVehicleDriver(choice.Car);
    Vehicle::DummyDriver& driver =
        *TakePassenger(prefab->GetObject(), car, car.GetTransform()).Find<Vehicle::DummyDriver>();
    PoolManager::Instance()->AddBeforeReturnEvent(driver, &driver, [&driver](SceneObject&) { driver.DeInitDriver(); });
    driver.InitDriver(car);
    // The car sides with whoever sits in it, so this follows the choice of driver.
    car.GetVehicleStatus()->Faction = driver.DriverStatus->Faction;
}

void TrafficManager::StartRobot(Autopilot& autopilot, DrivableVehicle& car, const CarChoice& choice) {
    const Character::HitEntity& robot =
        *car.Find<Vehicle::CarTransformer>()->NPCRobotPrefab->Find<Character::HitEntity>();
    Vehicle::VehicleStatus& status = *car.GetVehicleStatus();
    // The car gets the full health of the robot it can turn into: a robot with a maximum of 500
    // makes a car with 500 of 500.
    status.Health->Setup(robot.Health->Max, robot.Health->Max);
    status.Faction = choice.IsPoliceCall ? Faction::Police : Faction::Transformer;

    TakeTransformerVehicleSlot();
    PoolManager::Instance()->AddBeforeReturnEvent(autopilot, this, [this, &autopilot](SceneObject&) {
        FreeTransformerVehicleSlot();
        autopilot.DeInit();
    });
    autopilot.InitChase(*car.MainRigidbody());
    // The slot above is already counted, so with a limit of 3 the third car ends the wave. The
    // first two leave the wait alone, so the rest can follow without a new cooldown. A robot that
    // came from another list does not end one.
    if (choice.IsRobotWave && currentTransformersCount >= TransformersMaxCount) {
        ResetTransformersSpawnTime();
    }
}

void TrafficManager::StartPolice(Autopilot& autopilot, DrivableVehicle& car) {
    TakeCopVehicleSlot();
    PoolManager::Instance()->AddBeforeReturnEvent(autopilot, this, [this, &autopilot](SceneObject&) {
        // An officer who has got out frees the slot when he goes, and a dead one has freed it.
        if (autopilot.HasDroppedDriver()) {
            autopilot.ChangeDropedCopKillEvent();
        } else if (!autopilot.DriverWasKilled) {
            FreeCopVehicleSlot();
        }
        autopilot.DeInit();
    });
    autopilot.InitChase(*car.MainRigidbody());
    // Only the car that fills the limit starts the cooldown. With a limit of 4, the first three do
    // not delay the next, and a replacement waits `CopsSpawnCooldown` from the fourth. The limit
    // is the one `CheckCopsSpawn` set while this car was chosen.
    if (currentCopsVehicleCount >= maxCopsVehicle) {
        lastCopsSpawnTime = Time::Now();
    }
}

void TrafficManager::StartCivilian(TrafficDriver& driver, DrivableVehicle& car, const Lane& lane) {
    PoolManager::Instance()->AddBeforeReturnEvent(driver, &driver, [&driver](SceneObject&) { driver.DeInit(); });
    // Takes the same points and line the car was placed by, so the driver sets off towards the end
    // it already faces.
    driver.Init(m_RoadMapCars, *car.MainRigidbody(), *car.VehiclePoints.TrafficDriverPosition, lane.From, lane.To,
                lane.Line);
}

}  // namespace Game::Traffic
