/*
 * Turns trigger contacts into targets that are added to or removed from the linked brain. Contacts
 * count only while that brain is inited. Anything that is not part of a vehicle is passed on as
 * the entity behind its collider, while a vehicle is judged by its driver and by the brain's own
 * setting.
 */
#include "game/npc/brain/NPCSensor.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/BodyPartDamageReciever.h"
#include "game/core/managers/GameManager.h"
#include "game/npc/brain/SmartHumanoidController.h"
#include "game/npc/status/DriverStatus.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/damage/VehicleStatus.h"

using namespace Engine;

namespace Game::Character {

namespace {

Ref<HitEntity> EntityBehind(const Collider& collider) {
    // Entering and leaving both resolve a collider here, so the entity taken off the list is found
    // the same way as the one put on it.
    return BodyPartDamageReciever::WholeOf(collider.FindInParents<HitEntity>());
}

}  // namespace

REGISTER_CLASS(NPCSensor);

void NPCSensor::Describe(TypeBuilder<NPCSensor>& type) {
    type.Field("DebugLog", &NPCSensor::DebugLog);
    type.Field("SmartNpcController", &NPCSensor::SmartNpcController);
}

bool NPCSensor::IsWatching() const {
    return SmartNpcController && SmartNpcController->IsInited();
}

void NPCSensor::OnTriggerEnter(Collider& other) {
    if (!IsWatching()) {
        return;
    }
    const Ref<Vehicle::DrivableVehicle> vehicle = other.FindInParents<Vehicle::DrivableVehicle>();
    // A vehicle is a target only by the rules below, or a guard would open fire on every parked car.
    if (!vehicle) {
        SmartNpcController->AddTarget(EntityBehind(other), false);
        return;
    }
    if (vehicle->CurrentDriver && vehicle->DriverIsVulnerable()) {
        SmartNpcController->AddTarget(vehicle->CurrentDriver, true);
    } else if (vehicle->CurrentDriver) {
        SmartNpcController->AddTarget(vehicle->GetVehicleStatus(), false);
    }
    // Checked apart from the driver: an empty vehicle counts only through this setting, and one
    // whose driver is not vulnerable has its status passed twice, first with false and then with
    // true.
    if (SmartNpcController->VehiclesAsTargets) {
        SmartNpcController->AddTarget(vehicle->GetVehicleStatus(), true);
    }
}

void NPCSensor::OnTriggerExit(Collider& other) {
    const Ref<HitEntity> entity = IsWatching() ? EntityBehind(other) : nullptr;
    if (!entity) {
        return;
    }
    SmartNpcController->RemoveTarget(entity, true);
    if (DebugLog && Managers::GameManager::ShowDebugs) {
        Log::Info("{}", entity->GetObject().Name());
    }
}

}  // namespace Game::Character
