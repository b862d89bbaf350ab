#pragma once

#include <functional>
#include <optional>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/traffic/roads/RoadMap.h"
#include "game/traffic/spawning/VehicleLists.h"

namespace Game::Enemy {
class BaseNPC;
}
namespace Game::Vehicle {
class Autopilot;
}

namespace Game::Traffic {

class TrafficDriver;

/// Keeps the streets around the camera busy. Twice a second it brings in at most one car and one walker, out of sight;
/// a car is a robot in disguise if one is due, else the police if the hero is wanted, else a civilian.
///
/// It knows the lanes of the roads and footways: where each starts and ends, where it leads, and which point is
/// nearest. Lanes are numbered from 1, outwards from the centre line, and lie to the right of the direction of travel.
class TrafficManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TrafficManager>& type);

    static constexpr float LinePointUpShift = 0.5f;   ///< metres by which car lanes lie above the road
    static constexpr float NodesMaxDistance = 50.0f;  ///< metres; the bake splits longer links
    static constexpr int TransformersMaxCount = 3;

    /// Throws when the scene has none.
    static Engine::Ref<TrafficManager> Instance();
    static bool HasInstance() { return static_cast<bool>(instance); }

    float RoadLineSize = 3.0f;              ///< metres of width for a car lane
    float OffsetFromCrossRoadPoint = 0.0f;  ///< further metres by which car lanes end before a crossroads
    float SideWalkLineSize = 0.3f;          ///< metres of width for a walker's lane
    Engine::Ref<RoadMap> m_RoadMapCars;
    Engine::Ref<RoadMap> m_RoadMapPedestrian;
    bool DebugShowLines = false;  ///< logs who walks in the sectors far from every weight marker

    Engine::LayerMask CollisionDetectionLayes;  ///< what keeps a car or a walker from appearing at a place
    int MaxCountVehicles = 5;                   ///< the quality settings change both
    int MaxCountPedestrians = 5;
    Engine::Ref<SpawnVehicleList> m_CitizenSpawnVehicles;
    Engine::Ref<Traffic::VehicleDriversWeight> VehicleDriversWeight;
    Engine::Ref<Engine::SceneObject> CiviliansWeightPoints;  ///< the parent of the `CivilianWeightObject`s

    CopsSpawnLists m_CopsSpawnList;
    float CopsSpawnCooldown = 1.0f;  ///< seconds from the last car of a wanted level to its first replacement
    int CopsPerStar = 1;             ///< cars

    Engine::Ref<Engine::SceneObject> TransformerAutopilotPrefab;
    Engine::List<Engine::Ref<Vehicle::DrivableVehicle>> TransformerVehiclesPrefab;
    float TransformerSpawnCooldown = 0.0f;  ///< seconds between waves of robot cars; below 1 there are none

    /// False for the first seconds of the scene, until traffic begins.
    bool Awaked() const { return awaked; }

    void ChangeTrafficDensity(float value);

    /// Ends a chase: officers on foot calm down, and their cars go.
    void CalmDownCops();
    /// Once the hero is no longer wanted, the police cars still chasing him drive off, and go back to their pool once
    /// he cannot see them; officers on foot give up by themselves.
    void CallOffPoliceCars();
    void TrafficVehicleOutOfRange(Engine::Ref<Vehicle::DrivableVehicle> vehicle,
                                  Engine::Ref<TrafficDriver> trafficDriver);

    // Slots. Whoever takes one frees it.

    void TakePedestrianSlot(Engine::Ref<Enemy::BaseNPC> npc);
    void FreePedestrianSlot() { --currentPedestrianCount; }
    void TakeCopVehicleSlot() { ++currentCopsVehicleCount; }
    void FreeCopVehicleSlot() { --currentCopsVehicleCount; }
    void TakeTransformerVehicleSlot() { ++currentTransformersCount; }
    void FreeTransformerVehicleSlot() { --currentTransformersCount; }

    // Spawning.

    void ResetTransformersSpawnTime();
    void UpdateTransformerSpawnRate();

    /// Whether the wanted level calls for another police car now.
    bool CheckCopsSpawn();

    /// Both answer how many they have spawned: 1 or 0.
    int SpawnVehicleAtPoint(const RoadMapPoint& point);
    int SpawnPedestrtianAtPoint(const RoadMapPoint& point);

    // Lanes.

    void CalcTargetPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                         Engine::Vector3& startLine, Engine::Vector3& endLine) const;
    void CalcTargetSidewalkPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                 Engine::Vector3& startLine, Engine::Vector3& endLine) const;

    /// How far a lane is pulled back from a point: not at all unless three or more links meet there.
    static Engine::Vector3 CrossRoadShift(const RoadMapPoint& atPoint, Engine::Vector3 lineDirection, float shiftValue);

    /// The level direction to the left of one who arrives at `normalPoint` from `oppositePoint`, halving a bend.
    /// `turnRadius` is the factor by which lanes widen there.
    static Engine::Vector3 LineNormal(const RoadMap& map, const RoadMapPoint& normalPoint,
                                      const RoadMapPoint& oppositePoint, float& turnRadius);
    static float CalculateSpacerLineWidth(const RoadMap& map, const RoadMapPoint& firsPoint,
                                          const RoadMapPoint& secondPoint);

    // Routes.

    /// Moves on to a random next link, turning back only at a dead end.
    static void GetNextRoute(const RoadMap& map, RoadMapPointRef& from, RoadMapPointRef& to, int& line);

    /// A random linked point.
    static RoadMapPointRef BestDestinationPoint(const RoadMap& map, const RoadMapPoint& point);

    /// These two look at every point of a map; none without it.
    RoadMapPointRef FindClosestRoadPointFullSearch(Engine::Vector3 pos) const;
    RoadMapPointRef FindClosestPedestrianPointFullSearch(Engine::Vector3 pos) const;

    /// Looks only in the position's sector; none when that has no point, or before traffic begins.
    RoadMapPointRef FindClosestPedestrianPoint(Engine::Vector3 pos) const;

    /// Turns the old `Links` of every node in the scene into `NodeLinks`.
    static void ProblemFixer();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    /// Returns to their pools the cars whose autopilot `isToGo` picks, but never one that holds the hero.
    void SendAwayChasingCars(const std::function<bool(const Vehicle::Autopilot&)>& isToGo);
    /// Takes back the called-off police cars that have got out of the hero's view.
    void ReturnLeavingCarsOutOfView();

    using PointsBySector = Engine::OrderedMap<int, Engine::List<RoadMapPointRef>>;

    using SpawnAtPoint = int (TrafficManager::*)(const RoadMapPoint& point);
    using LaneEnds = decltype(&TrafficManager::CalcTargetPoint);

    /// Where a newcomer starts.
    struct Lane {
        RoadMapPointRef From;
        RoadMapPointRef To;
        int Line = 1;
        Engine::Vector3 Start;
        Engine::Vector3 End;
    };

    /// The templates of the next car and of what drives it.
    struct CarChoice {
        Engine::Ref<Vehicle::DrivableVehicle> Car;
        Engine::Ref<Engine::SceneObject> Driver;
        bool IsPoliceCall = false;
        bool IsRobotWave = false;
    };

    void BeginTraffic();
    void SlowUpdate();
    int SpawnTraffic(int countToSpawn, const PointsBySector& sectorToPoints, SpawnAtPoint spawnAtPoint);
    std::optional<Lane> FindFreeLane(const RoadMap& map, const RoadMapPoint& point, LaneEnds laneEnds,
                                     float radius) const;

    void SpreadWeightObject(const CivilianWeightObject& marker);
    void BuildPedestrianDistributions();
    void FilePedestrian(Engine::Ref<Enemy::BaseNPC> npc);

    CarChoice ChooseCar();
    Engine::Ref<Vehicle::DrivableVehicle> TakeCar(const CarChoice& choice, const Lane& lane);
    void SeatDriver(Vehicle::DrivableVehicle& car, const CarChoice& choice);
    void StartRobot(Vehicle::Autopilot& autopilot, Vehicle::DrivableVehicle& car, const CarChoice& choice);
    void StartPolice(Vehicle::Autopilot& autopilot, Vehicle::DrivableVehicle& car);
    void StartCivilian(TrafficDriver& driver, Vehicle::DrivableVehicle& car, const Lane& lane);

    static inline Engine::Ref<TrafficManager> instance;

    PointsBySector sectorToRoadPoints;
    PointsBySector sectorToSidewalkPoints;
    Engine::OrderedMap<int, PrefabDistribution> sectorToPedestrianDestribution;
    Engine::List<int> currentActiveSectors;
    SlowUpdateProc slowUpdateProc;
    bool awaked = false;

    Engine::List<Engine::Ref<Enemy::BaseNPC>> spawnedNpcs;
    Engine::List<Engine::Ref<Vehicle::DrivableVehicle>> spawnedVehicle;
    Engine::List<Engine::Ref<Vehicle::DrivableVehicle>> leavingPoliceCars;
    int currentVehicleCount = 0;
    int currentPedestrianCount = 0;
    int currentCopsVehicleCount = 0;
    int currentTransformersCount = 0;
    int maxCopsVehicle = 0;
    int currStarsCount = 0;
    float lastCopsSpawnTime = 0.0f;
    float lastTransformerSpawnTime = 0.0f;
    float deffTransformerSpawnTime = 0.0f;  ///< the scene's own `TransformerSpawnCooldown`
};

}  // namespace Game::Traffic
