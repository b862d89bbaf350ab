/*
 * Pairs each kind of vehicle with the picture for the get-in button: the pictures are registered
 * as named fields, and one is picked by kind when asked for.
 */
#include "game/vehicle/interaction/SpritesForGetInButton.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Vehicle {

// A new kind needs an entry here as well as a case in `Of`; with only one of the two its picture
// is either never registered or never returned.
void SpritesForGetInButton::Describe(TypeBuilder<SpritesForGetInButton>& type) {
    type.Field("Car", &SpritesForGetInButton::Car);
    type.Field("Motorbike", &SpritesForGetInButton::Motorbike);
    type.Field("Bicycle", &SpritesForGetInButton::Bicycle);
    type.Field("Tank", &SpritesForGetInButton::Tank);
    type.Field("Copter", &SpritesForGetInButton::Copter);
    type.Field("Mech", &SpritesForGetInButton::Mech);
    type.Field("Boat", &SpritesForGetInButton::Boat);
}

Ref<Sprite> SpritesForGetInButton::Of(VehicleType kind) const {
    switch (kind) {
        case VehicleType::Car:
            return Car;
        case VehicleType::Motorbike:
            return Motorbike;
        case VehicleType::Bicycle:
            return Bicycle;
        case VehicleType::Tank:
            return Tank;
        case VehicleType::Copter:
            return Copter;
        case VehicleType::Mech:
            return Mech;
        case VehicleType::Boat:
            return Boat;
        // Callers must expect null here.
        default:
            return nullptr;
    }
}

}  // namespace Game::Vehicle
