// The descriptions of the parts that are only data.

#include "engine/audio/SoundClip.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Essentials.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/parts/SteeringWheels.h"
#include "game/vehicle/parts/VehicleSound.h"
#include "game/vehicle/parts/VehicleSource.h"

using namespace Engine;

namespace Game::Vehicle {

void VehicleSource::Describe(TypeBuilder<VehicleSource>& type) {
    type.Field("sourceCollider", &VehicleSource::sourceCollider);
    // The owner is described as state, not as a field, since the vehicle fills it in while
    // running.
    type.State("owner", &VehicleSource::owner);
}
REGISTER_CLASS(VehicleSource);

void VehicleSound::Describe(TypeBuilder<VehicleSound>& type) {
    type.Field("GearShiftSound", &VehicleSound::GearShiftSound);
    // The order of this list carries meaning, because a clip is picked by its position.
    type.Field("EngineSounds", &VehicleSound::EngineSounds);
}
REGISTER_CLASS(VehicleSound);

void SteeringWheels::Describe(TypeBuilder<SteeringWheels>& type) {
    // The quoted name is independent of the member, so renaming the member alone leaves the
    // described name as it was.
    type.Field("Wheels", &SteeringWheels::Wheels);
}
REGISTER_CLASS(SteeringWheels);

}  // namespace Game::Vehicle
