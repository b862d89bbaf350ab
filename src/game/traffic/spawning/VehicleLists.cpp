/*
 * Answers three questions for spawning: which car to take, which police list fits a wanted level,
 * and which driver belongs to a car. The lookups hand out references that the data already holds
 * and create nothing. The search for a driver goes from the car to its distribution, then to a
 * drawn template and the driver on it, with a default at the end.
 */
#include "game/traffic/spawning/VehicleLists.h"

#include "engine/scene/Essentials.h"
#include "game/core/managers/GameManager.h"
#include "game/traffic/drivers/DummyDriver.h"
#include "game/vehicle/DrivableVehicle.h"

using namespace Engine;

namespace Game::Traffic {

REGISTER_CLASS(CarList);

Ref<Vehicle::DrivableVehicle> CarList::GetRandomVehicle() const {
    return m_Details.empty() ? nullptr : Random::Shared().Pick(m_Details);
}

REGISTER_CLASS(SpawnVehicleList);

void SpawnVehicleList::Describe(TypeBuilder<SpawnVehicleList>& type) {
    type.Field("m_AutoPilotPrefab", &SpawnVehicleList::m_AutoPilotPrefab);
    type.Field("m_VehicleList", &SpawnVehicleList::m_VehicleList);
}

void CopsSpawnLists::Describe(TypeBuilder<CopsSpawnLists>& type) {
    type.Field("m_Details", &CopsSpawnLists::m_Details);
}

Ref<SpawnVehicleList> CopsSpawnLists::GetListByStar(int starCount) const {
    // With three lists, 0 stars gives index 0, 2 stars index 1 and 5 stars index 2. The check for
    // an empty list comes first, because the upper bound would otherwise be -1.
    return m_Details.empty() ? nullptr : m_Details[Math::Clamp(starCount - 1, 0, m_Details.Count() - 1)];
}

REGISTER_CLASS(VehicleDriversWeight);

void VehicleDriversWeight::VehicleDistribution::Describe(TypeBuilder<VehicleDistribution>& type) {
    type.Field("Vehicle", &VehicleDistribution::Vehicle);
    type.Field("Distribution", &VehicleDistribution::Distribution);
}

void VehicleDriversWeight::Describe(TypeBuilder<VehicleDriversWeight>& type) {
    type.Field("DefaultDriver", &VehicleDriversWeight::DefaultDriver);
    type.Field("VehicleDistributions", &VehicleDriversWeight::VehicleDistributions);
}

Ref<Vehicle::DummyDriver> VehicleDriversWeight::GetVehicleDriver(Ref<Vehicle::DrivableVehicle> vehicle) const {
    // The first entry for a car wins, so a later one for the same car has no effect.
    const VehicleDistribution* entry =
        VehicleDistributions.FindIf([&](const VehicleDistribution& candidate) { return candidate.Vehicle == vehicle; });
    const Ref<SceneObject> prefab = entry ? entry->Distribution.GetRandomPrefab() : nullptr;
    if (const Ref<Vehicle::DummyDriver> driver = prefab ? prefab->Find<Vehicle::DummyDriver>() : nullptr) {
        return driver;
    }
    // A car without an entry, an empty distribution and a drawn template without a `DummyDriver`
    // all end up here.
    if (Managers::GameManager::ShowDebugs) {
        Log::Info("Driver for '{}' not find", vehicle->GetObject().Name());
    }
    return DefaultDriver;
}

}  // namespace Game::Traffic
