/*
 * Compares a vehicle's model and type with what is wanted, where None and Any act as wildcards.
 */
#include "game/quest/tasks/VehicleMatch.h"

#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/VehicleList.h"
#include "game/vehicle/parts/VehicleSpecific.h"

using namespace Engine;

namespace Game::Quests {

// A vehicle without a specific prefab has the name None, so only a match that takes any name
// accepts it.
Vehicle::VehicleList NameOf(const Vehicle::DrivableVehicle& vehicle) {
    return vehicle.VehicleSpecificPrefab ? vehicle.VehicleSpecificPrefab->Name : Vehicle::VehicleList::None;
}

bool VehicleMatch::AcceptsNameOf(const Vehicle::DrivableVehicle& vehicle) const {
    return Name == Vehicle::VehicleList::None || Name == NameOf(vehicle);
}

bool VehicleMatch::Accepts(const Vehicle::DrivableVehicle& vehicle) const {
    return AcceptsNameOf(vehicle) && (Type == Vehicle::VehicleType::Any || Type == vehicle.GetVehicleType());
}

}  // namespace Game::Quests
