#include "game/traffic/TrafficManager.h"

#include "engine/scene/Essentials.h"
#include "game/core/sectors/SectorManager.h"

using namespace Engine;

namespace Game::Traffic {

namespace {

constexpr float StartDelay = 10.0f;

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
    type.Property("Awaked", &TrafficManager::Awaked);
    type.Method("ProblemFixer", &TrafficManager::ProblemFixer);
}

Ref<TrafficManager> TrafficManager::Instance() {
    if (!instance) {
        throw Error("TrafficManager is not initialized");
    }
    return instance;
}

void TrafficManager::OnCreate() {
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
    awaked = true;
}

}  // namespace Game::Traffic
