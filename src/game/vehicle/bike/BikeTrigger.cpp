/*
 * Knocks the rider off when something solid enters the trigger. Init activates the object and
 * finds the controller under the parent, and from then on each entering collider is filtered and,
 * if it counts, passed on as DropFrom.
 */
#include "game/vehicle/bike/BikeTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/parts/Impact.h"

using namespace Engine;

namespace Game::Vehicle {

REGISTER_CLASS(BikeTrigger);

void BikeTrigger::Init() {
    GetObject().SetActive(true);
    controller = GetTransform().Parent()->FindInChildren<VehicleController>();
}

void BikeTrigger::OnTriggerEnter(Collider& other) {
    // Other triggers, sensor colliders and anything belonging to a player don't count; without the
    // player test the rider's own body could throw him.
    const bool isHarmless = other.IsTrigger() || other.FindInParents<Character::Player>() ||
                            other.GetObject().Layer() == ImpactLayers::Get().CollisionSensor;
    // The trigger reacts only while the hero is in a vehicle and the controller was found and is
    // running.
    if (!isHarmless && Character::PlayerInteractionsManager::Instance()->inVehicle && controller &&
        controller->IsRunning()) {
        controller->DropFrom();
    }
}

}  // namespace Game::Vehicle
