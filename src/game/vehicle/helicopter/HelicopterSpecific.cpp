/*
 * Exposes the cabin's animator and the exit time, which HelicopterController reads to work the
 * door and to delay the end of its own shutdown.
 */
#include "game/vehicle/helicopter/HelicopterSpecific.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Vehicle {

void HelicopterSpecific::Describe(TypeBuilder<HelicopterSpecific>& type) {
    type.Inherits<VehicleSpecific>();
    type.Field("CabinAnimator", &HelicopterSpecific::CabinAnimator);
    type.Field("GetOutAnimationTime", &HelicopterSpecific::GetOutAnimationTime);
}
REGISTER_CLASS(HelicopterSpecific);

}  // namespace Game::Vehicle
