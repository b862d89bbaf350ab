/*
 * Decides whether the hero is in the garage's bay by testing his position against the sensor's
 * box, widened at the sides. It holds only while the garage is active, its collider is running and
 * he is not in the metro.
 */
#include "game/ui/displays/GarageHint.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "game/vehicle/garage/GarageSensor.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::UI {

void GarageHint::Describe(TypeBuilder<GarageHint>& type) {
    type.Inherits<SituationNotice>();
    type.Property("IsHeroInTheGarage", &GarageHint::Holds);
}
REGISTER_CLASS(GarageHint);

bool GarageHint::Holds() const {
    const Ref<Vehicle::GarageSensor> garage = Vehicle::GarageSensor::Instance();
    const Ref<Character::PlayerInteractionsManager> interactions = Character::PlayerInteractionsManager::Instance();
    if (!garage || !interactions || !garage->GetObject().IsActive() || interactions->IsPlayerInMetro()) {
        return false;
    }
    const Ref<Collider> sensor = garage->Find<Collider>();
    if (!sensor || !sensor->IsRunning()) {
        return false;
    }
    // The painted bay reaches a step beyond the box that watches for vehicles.
    constexpr Vector3 PaintedMargin{1.5f, 0.0f, 1.5f};
    const Bounds watched = sensor->WorldBounds();
    // Extents are half sizes: a box 4 metres wide has 2, which becomes 3.5, so the bay is 7 wide.
    // The height stays as it is.
    const Bounds bay{watched.Center, watched.Extents + PaintedMargin};
    // Tested a metre above his position, so that a box starting slightly above the floor still
    // contains him.
    return bay.Contains(interactions->GetPlayerPosition() + Vector3::Up);
}

}  // namespace Game::UI
