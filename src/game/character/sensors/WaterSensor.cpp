/*
 * Counts the water triggers that the collider overlaps and derives the water state from that
 * count. Enter and exit events change the count and the remembered height, but InWater follows
 * only when CheckSurface runs, on a physics step or through Init. Subclasses extend CheckSurface
 * and share waterHeight and the state pack.
 */
#include "game/character/sensors/WaterSensor.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Layers.h"
#include "game/core/managers/GameManager.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(WaterSensor);

void WaterSensor::Describe(TypeBuilder<WaterSensor>& type) {
    type.Priority(Priority::Early);
    type.Field("DebugLog", &WaterSensor::DebugLog);
    type.Field("sensorCollider", &WaterSensor::sensorCollider);
    type.State("waterHeight", &WaterSensor::waterHeight);
    type.Property("InWater", &WaterSensor::InWater);
    type.Property("AboveWater", &WaterSensor::AboveWater);
}

void WaterSensor::Reset() {
    lastEnteredTrigger = nullptr;
    waterTriggersCount = 0;
    // Unlike OnEnable, this also drops the height and the flags at once, so nothing of the old
    // place is left before the next check.
    waterHeight = defaultSurfaceHeight;
    currSurfaceStatePack = {};
}

void WaterSensor::OnCreate() {
    if (WaterLayerNumber < 0) {
        WaterLayerNumber = Layers::Index("Water");
    }
    if (!sensorCollider) {
        sensorCollider = Find<Collider>();
    }
}

void WaterSensor::OnEnable() {
    // Overlaps end without a word when the sensor is switched off, and those that still hold are reported anew.
    lastEnteredTrigger = nullptr;
    waterTriggersCount = 0;
    if (DebugLog && Managers::GameManager::ShowDebugs) {
        Log::Info("Сенсор воды проснулся.");
    }
}

void WaterSensor::OnPhysicsStep() {
    CheckSurface();
}

void WaterSensor::CheckSurface() {
    currSurfaceStatePack.InWater = waterTriggersCount > 0;
}

bool WaterSensor::IsWater(const Collider& collider) {
    // The layer number is shared by all sensors and looked up here too, as this can be called
    // before any sensor's OnCreate.
    if (WaterLayerNumber < 0) {
        WaterLayerNumber = Layers::Index("Water");
    }
    return collider.GetObject().Layer() == WaterLayerNumber;
}

void WaterSensor::OnTriggerEnter(Collider& other) {
    // A repeated report of the trigger entered last must not be counted twice, or a single exit
    // would leave the sensor wet.
    if (!IsWater(other) || lastEnteredTrigger == &other) {
        return;
    }
    waterHeight = other.GetTransform().Position().y;
    // Water volumes may overlap: entering two gives 2, and leaving one gives 1, which still counts
    // as in water.
    ++waterTriggersCount;
    lastEnteredTrigger = other;
    if (DebugLog) {
        Log::Info("Вошел в триггер: {} {}", waterTriggersCount, other.GetObject().Name());
    }
}

void WaterSensor::OnTriggerExit(Collider& other) {
    if (!IsWater(other)) {
        return;
    }
    if (lastEnteredTrigger == &other) {
        lastEnteredTrigger = nullptr;
    }
    // An exit that arrives after the count was zeroed would otherwise make it -1, and the next
    // entry would bring it only to 0, which reads as dry.
    waterTriggersCount = std::max(waterTriggersCount - 1, 0);
    if (DebugLog && Managers::GameManager::ShowDebugs) {
        Log::Info("Вышел из триггера: {}", waterTriggersCount);
    }
}

}  // namespace Game::Character
