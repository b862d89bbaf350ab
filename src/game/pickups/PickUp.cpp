/*
 * Turns a touch by the hero, on foot or in a vehicle of the player's faction, into a take, and
 * clears away pickups that lie outside the active sectors. Both ways out tell the manager which of
 * the two it was before the object leaves, since the record is kept by the pickup's id.
 */
#include "game/pickups/PickUp.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/SectorManager.h"
#include "game/pickups/PickUpManager.h"
#include "game/vehicle/damage/VehicleStatus.h"

using namespace Engine;

namespace Game::PickUps {

namespace {

bool IsHeroOrHisVehicle(const Collider& collider) {
    if (collider.Find<Character::CharacterSensor>()) {
        return true;
    }
    const Ref<Vehicle::VehicleStatus> vehicle = collider.FindInParents<Vehicle::VehicleStatus>();
    return vehicle && vehicle->Faction == Factions::Faction::Player;
}

}  // namespace

void PickUp::Describe(TypeBuilder<PickUp>& type) {
    type.Field("RotateCenter", &PickUp::RotateCenter);
}
REGISTER_CLASS(PickUp);

// The step is per frame, not per second: at 60 frames a second one turn takes six seconds.
void PickUp::OnFrame() {
    constexpr float DegreesAFrame = 1.0f;
    RotateCenter->Rotate(Vector3::Up * DegreesAFrame);
}

void PickUp::OnTriggerEnter(Collider& other) {
    if (IsHeroOrHisVehicle(other)) {
        TakePickUp();
    }
}

// Subclasses call this last, as the object may be pooled or destroyed when it returns.
void PickUp::TakePickUp() {
    PickUpManager::Instance()->RecordTaken(*this);
    Leave();
}

void PickUp::LeaveIfFarAway() {
    if (!SectorManager::Instance()->IsInActiveSector(GetTransform().Position())) {
        PickUpManager::Instance()->RecordLeftBehind(*this);
        Leave();
    }
}

void PickUp::Leave() {
    if (!PoolManager::Instance()->ReturnToPool(this)) {
        // Switched off at once, so that a second collider cannot take it again before the frame ends.
        GetObject().SetActive(false);
        Destroy(GetObject());
    }
}

}  // namespace Game::PickUps
