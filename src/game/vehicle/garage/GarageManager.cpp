/*
 * Stores the chosen vehicle's item ID in the profile and turns it back into a prefab for the
 * garage's respawner. A new choice goes through the sensor, which may delay it, while ResetVehicle
 * goes to the respawner directly.
 */
#include "game/vehicle/garage/GarageManager.h"

#include "engine/scene/Essentials.h"
#include "game/core/CoreLinks.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/shop/items/GameItemVehicle.h"
#include "game/shop/items/ItemsManager.h"
#include "game/vehicle/garage/GarageSensor.h"

using namespace Engine;

namespace Game {

// Initialising this static hooks the garage into the progress reset before any manager exists,
// which works because ClearGarageInfo is static.
static const bool isGarageLinked = CoreLinks::Register(
    [](CoreLinks& links) { links.ResetProgress[ProgressOwner::Garage] = &GarageManager::ClearGarageInfo; });

void GarageManager::Describe(TypeBuilder<GarageManager>& type) {
    type.Field("MainRespawner", &GarageManager::MainRespawner);
    type.Field("GarageSensor", &GarageManager::GarageSensor);
    type.Method("SetVehicle", &GarageManager::SetVehicle);
    // The lambda supplies the default argument, which a member pointer would lose.
    type.Method("ResetVehicle", [](GarageManager& self) { self.ResetVehicle(); });
}
REGISTER_CLASS(GarageManager);

Ref<GarageManager> GarageManager::Instance() {
    // A caller may come before OnCreate has run, so the scene is searched on demand.
    if (!instance) {
        instance = FindInScene<GarageManager>();
    }
    return instance;
}

void GarageManager::OnCreate() {
    if (!instance) {
        instance = this;
    }
}

void GarageManager::OnStart() {
    // Passing false skips the sensor's check, so the stored vehicle is placed at start whatever
    // stands there.
    ResetVehicle(false);
}

void GarageManager::SetVehicle(Ref<Items::GameItemVehicle> vehicle) {
    // Choosing the prefab the respawner already holds stores and spawns nothing.
    if (vehicle->VehiclePrefab == MainRespawner->ObjectPrefab) {
        return;
    }
    BaseProfile::StoreValue(vehicle->ID, VehicleKey);
    GarageSensor->SpawnNewVehicle(vehicle->VehiclePrefab);
}

void GarageManager::ResetVehicle(bool checkSpawnAvaible) {
    if (checkSpawnAvaible && !GarageSensor->CheckSpawnAvaible()) {
        return;
    }
    const int id = BaseProfile::ResolveValue(VehicleKey, 0);
    // An ID that yields no vehicle item leaves the respawner as it was.
    if (const auto vehicle = Items::ItemsManager::Instance()->GetItem(id).As<Items::GameItemVehicle>()) {
        MainRespawner->SetNewObject(vehicle->VehiclePrefab, RespawnedObjectType::None, true);
    }
}

void GarageManager::ClearGarageInfo() {
    BaseProfile::ClearValue(VehicleKey);
}

}  // namespace Game
