/*
 * Dresses a car's detailed model for use and puts it back in order afterwards. Init looks up the
 * model's template and paints the model, and DeInit copies the template's transforms back, so Init
 * has to run first. In between, the door and taillight methods pass their arguments straight on to
 * the animator and the lights and keep no state of their own.
 */
#include "game/vehicle/car/CarSpecific.h"

#include "engine/animation/Animator.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/utilities/Utils.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Vehicle {

void CarSpecific::Describe(TypeBuilder<CarSpecific>& type) {
    type.Inherits<VehicleSpecific>();
    type.Field("CarAnimator", &CarSpecific::CarAnimator);
    type.Field("GetOutAnimationTime", &CarSpecific::GetOutAnimationTime);
    type.Field("PitchOffset", &CarSpecific::PitchOffset);
    type.Field("Taillights", &CarSpecific::Taillights);
    type.Field("GearShiftSound", &CarSpecific::GearShiftSound);
    type.Field("EngineSounds", &CarSpecific::EngineSounds);
    type.Field("BrakeSound", &CarSpecific::BrakeSound);
    type.Field("m_Renderers", &CarSpecific::m_Renderers);
}
REGISTER_CLASS(CarSpecific);

void CarSpecific::Init() {
    original = PoolManager::Instance()->PrefabOf(this)->Find<CarSpecific>();
    if (const Ref<DrivableVehicle> vehicle = Character::PlayerInteractionsManager::Instance()->LastDrivableVehicle) {
        vehicle->ChangeColor(m_Renderers);
    }
}

void CarSpecific::DeInit() {
    // Shuts a door whose animation was cut short.
    if (CarAnimator && original) {
        // Skipped when the model has no animator or Init found no template, and the pose then
        // stays as it is.
        GlobalComponent::Utils::CopyTransforms(original->CarAnimator->GetTransform(), CarAnimator->GetTransform());
    }
}

void CarSpecific::SwingDoor(VehicleDoor door, bool isGettingIn, bool isSlow) const {
    if (!CarAnimator) {
        return;
    }
    CarAnimator->SetBool(EnterInCarAnimatorBool, isGettingIn);
    // The slow flag is optional in an animator, so it is looked up before it is set. Both flags go
    // in before the trigger, so that the transition it starts already sees them.
    if (CarAnimator->HasParameter(SlowAnimatorBool)) {
        CarAnimator->SetBool(SlowAnimatorBool, isSlow);
    }
    CarAnimator->SetTrigger(door == VehicleDoor::RightDoor ? RightDoorOpenTrigger : LeftDoorOpenTrigger);
}

void CarSpecific::ShowTaillights(bool areLit) const {
    for (const Ref<SceneObject>& light : Taillights) {
        light->SetActive(areLit);
    }
}

}  // namespace Game::Vehicle
