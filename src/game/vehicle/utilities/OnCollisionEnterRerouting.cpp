/*
 * Hands each contact that begins on this object to the vehicle's own handler, unchanged.
 * `Reciever` must be set before the first contact, which dereferences it.
 */
#include "game/vehicle/utilities/OnCollisionEnterRerouting.h"

#include "engine/scene/Essentials.h"
#include "game/vehicle/DrivableVehicle.h"

using namespace Engine;

namespace Game::Vehicle {

void OnCollisionEnterRerouting::Describe(TypeBuilder<OnCollisionEnterRerouting>& type) {
    type.Field("Reciever", &OnCollisionEnterRerouting::Reciever);
}
REGISTER_CLASS(OnCollisionEnterRerouting);

void OnCollisionEnterRerouting::OnContactBegin(const Contact& contact) {
    Reciever->HandleContact(contact);
}

}  // namespace Game::Vehicle
