/*
 * Copies a vehicle's figures from its template and tracks the highest of them across all vehicles
 * for the shop's bars.
 */
#include "game/shop/items/GameItemVehicle.h"

#include "engine/scene/Essentials.h"
#include "game/vehicle/DrivableVehicle.h"

using namespace Engine;

namespace Game::Items {

REGISTER_CLASS(GameItemVehicle);

void GameItemVehicle::Describe(TypeBuilder<GameItemVehicle>& type) {
    type.Inherits<GameItem>();
    type.Field("VehiclePrefab", &GameItemVehicle::VehiclePrefab);
}

void GameItemVehicle::Init() {
    // The template must carry a DrivableVehicle, since its figures are read at once.
    const Ref<Vehicle::DrivableVehicle> vehicle = VehiclePrefab->Find<Vehicle::DrivableVehicle>();
    speed = vehicle->MaxSpeed;
    acceleration = vehicle->Acceleration;
    // The maxima are shared and grow item by item: speeds of 40 and then 60 leave 60. They are
    // complete only after the last vehicle's Init.
    maxSpeed = std::max(maxSpeed, speed);
    maxAcceleration = std::max(maxAcceleration, acceleration);
}

bool GameItemVehicle::SameParametrWithOther(const ItemParameters& values) const {
    return BeginsWith(values, Ref<const Object>(VehiclePrefab));
}

}  // namespace Game::Items
