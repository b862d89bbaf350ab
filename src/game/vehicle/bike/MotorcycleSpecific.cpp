/*
 * Lists the handlebar, fork, hands and lean settings of a motorcycle's model on top of those of
 * CarSpecific; MotorcycleController casts its vehicle's model to this type and takes its angles
 * and wheel point from it.
 */
#include "game/vehicle/bike/MotorcycleSpecific.h"

#include "engine/scene/Essentials.h"
#include "game/vehicle/bike/MotorcicleHandsPositionController.h"

using namespace Engine;

namespace Game::Vehicle {

void MotorcycleSpecific::Describe(TypeBuilder<MotorcycleSpecific>& type) {
    type.Inherits<CarSpecific>();
    type.Field("Helm", &MotorcycleSpecific::Helm);
    type.Field("HelmAngle", &MotorcycleSpecific::HelmAngle);
    type.Field("FrontWheelPoint", &MotorcycleSpecific::FrontWheelPoint);
    type.Field("HandsController", &MotorcycleSpecific::HandsController);
    type.Field("MaxLeanAngle", &MotorcycleSpecific::MaxLeanAngle);
}
REGISTER_CLASS(MotorcycleSpecific);

}  // namespace Game::Vehicle
