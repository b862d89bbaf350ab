/*
 * Watches the garage's trigger and spawns a requested vehicle once the place is free. Trigger
 * events keep the list of vehicles inside and a flag for other obstacles, and CheckSpawnAvaible
 * judges by both. A blocked request stays pending, and the timer driven by the physics step tries
 * it again every second.
 */
#include "game/vehicle/garage/GarageSensor.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/parts/VehicleSource.h"

using namespace Engine;

namespace Game::Vehicle {

void GarageSensor::Describe(TypeBuilder<GarageSensor>& type) {
    type.Field("GarageRespawner", &GarageSensor::GarageRespawner);
    type.State("enteredVehicles", &GarageSensor::enteredVehicles);
    type.State("garageOccupied", &GarageSensor::garageOccupied);
    type.State("spawnRequest", &GarageSensor::spawnRequest);
    type.Method("SpawnNewVehicle", &GarageSensor::SpawnNewVehicle);
}
REGISTER_CLASS(GarageSensor);

void GarageSensor::OnCreate() {
    constexpr float RetrySeconds = 1.0f;
    instance = this;
    slowUpdateProc = {[this] { SlowUpdate(); }, RetrySeconds};
}

void GarageSensor::OnEnable() {
    if (newVehicle) {
        // OnDisable drops only the pending flag, so the last prefab is still known and is asked
        // for again.
        SpawnNewVehicle(newVehicle);
    }
}

void GarageSensor::OnDisable() {
    spawnRequest = false;
}

void GarageSensor::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void GarageSensor::SlowUpdate() {
    if (spawnRequest) {
        SpawnNewVehicle(newVehicle);
    }
    // Cleared after the retry has read it; OnTriggerStay sets it again if the obstacle is still
    // there. Otherwise one passer-by would block the garage for good.
    garageOccupied = false;
}

void GarageSensor::OnTriggerEnter(Collider& other) {
    if (const Ref<VehicleSource> source = other.Find<VehicleSource>(); source && enteredVehicles.AddUnique(source)) {
        // A vehicle that goes back to its pool leaves without an exit, and would be cleared away wherever it is next.
        PoolManager::Instance()->AddBeforeReturnEvent(source->owner, this,
                                                      [this, source](SceneObject&) { enteredVehicles.Remove(source); });
    }
}

void GarageSensor::OnTriggerStay(Collider& other) {
    // Vehicles are left out here because the list of entered ones accounts for them.
    if (!other.IsTrigger() && !other.FindInParents<DrivableVehicle>()) {
        garageOccupied = true;
    }
}

void GarageSensor::OnTriggerExit(Collider& other) {
    enteredVehicles.Remove(other.Find<VehicleSource>());
}

bool GarageSensor::IsInside(const SceneObject& vehicle) const {
    return enteredVehicles.Contains(vehicle.FindInChildren<VehicleSource>());
}

bool GarageSensor::CheckSpawnAvaible() {
    if (const Ref<SceneObject> own = GarageRespawner->GetControlledObject()) {
        // The garage's own vehicle blocks a new one while it has a controller or is away from the
        // garage.
        if (own->Find<DrivableVehicle>()->controller || !IsInside(*own)) {
            return false;
        }
    }
    if (garageOccupied) {
        return false;
    }
    enteredVehicles.RemoveIf([](const Ref<VehicleSource>& source) { return !source; });
    // Returning a vehicle fires the event that removes it from the list, so the loop walks a copy.
    for (const Ref<VehicleSource>& source : enteredVehicles.Copy()) {
        if (!source->owner->controller) {
            PoolManager::Instance()->ReturnToPool(source->owner);
        }
    }
    // Idle vehicles have removed themselves by now, so those with a controller are what keeps this
    // false.
    return enteredVehicles.empty();
}

void GarageSensor::SpawnNewVehicle(Ref<SceneObject> newVehiclePrefab) {
    newVehicle = newVehiclePrefab;
    if (CheckSpawnAvaible()) {
        // The last argument is true for a spawn that succeeds at once and false for one that had
        // to wait.
        GarageRespawner->SetNewObject(newVehicle, RespawnedObjectType::None, !spawnRequest);
        spawnRequest = false;
    } else {
        GarageRespawner->ObjectPrefab = newVehicle;
        // A sensor that is not running leaves nothing pending; OnEnable asks again from
        // `newVehicle`.
        spawnRequest = IsRunning();
    }
}

}  // namespace Game::Vehicle
