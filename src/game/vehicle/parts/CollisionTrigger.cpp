/*
 * Passes each collider that stays in its trigger to an autopilot found among its parents, along
 * with which sensor felt it.
 */
#include "game/vehicle/parts/CollisionTrigger.h"

#include "engine/scene/Essentials.h"
#include "game/traffic/drivers/Autopilot.h"

using namespace Engine;

namespace Game::Vehicle {

void CollisionTrigger::Describe(TypeBuilder<CollisionTrigger>& type) {
    type.Field("SensorType", &CollisionTrigger::SensorType);
}
REGISTER_CLASS(CollisionTrigger);

void CollisionTrigger::OnTriggerStay(Collider& other) {
    // The search is repeated on later contacts until it succeeds; until then contacts are dropped.
    if (!autopilot) {
        autopilot = FindInParents<Autopilot>();
    }
    if (autopilot) {
        autopilot->OnSensorStay(other, SensorType);
    }
}

}  // namespace Game::Vehicle
