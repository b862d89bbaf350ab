/*
 * Adapts the general vehicle to a bicycle. The head trigger is switched on after the base Drive
 * and off after the base GetOut, so it is active only during a ride. Contacts go to the
 * BikeController, which decides whether the rider falls.
 */
#include "game/vehicle/bike/DrivableBike.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "game/vehicle/bike/BikeController.h"
#include "game/vehicle/bike/BikeTrigger.h"

using namespace Engine;

namespace Game::Vehicle {

void DrivableBike::Describe(TypeBuilder<DrivableBike>& type) {
    type.Inherits<DrivableVehicle>();
    type.Field("metarig", &DrivableBike::metarig);
    type.Field("DriverStatPoint", &DrivableBike::DriverStatPoint);
    type.Field("BikeTrigger", &DrivableBike::BikeTrigger);
}
REGISTER_CLASS(DrivableBike);

Ref<Animator> DrivableBike::animator() const {
    return Find<Animator>();
}

void DrivableBike::Drive(Ref<Character::Player> driver) {
    DrivableVehicle::Drive(driver);
    BikeTrigger->Init();
}

void DrivableBike::GetOut() {
    DrivableVehicle::GetOut();
    BikeTrigger->GetObject().SetActive(false);
}

// Replaces the base handling without calling it, so no damage or sound follows. Without a
// BikeController the contact is ignored.
void DrivableBike::HandleContact(const Contact& collision) {
    if (const Ref<BikeController> rider = controller.As<BikeController>()) {
        rider->DropFromSpeed(ImpactSpeed(collision));
    }
}

}  // namespace Game::Vehicle
