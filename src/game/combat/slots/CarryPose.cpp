/*
 * Copies the type of the melee weapon in hand to the animator in every frame, so that no change of
 * weapon has to announce itself.
 */
#include "game/combat/slots/CarryPose.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "game/character/movement/HeroParameters.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/MeleeWeapon.h"

using namespace Engine;

namespace Game::Weapons {

void CarryPose::Describe(TypeBuilder<CarryPose>&) {}
REGISTER_CLASS(CarryPose);

int CarryPose::CarriedType(const WeaponController& weapons) {
    // The cast fails for a gun and for an empty hand alike, so one test covers both.
    const Ref<MeleeWeapon> melee = weapons.CurrentWeapon().As<MeleeWeapon>();
    return melee ? static_cast<int>(melee->MeleeType) : -1;
}

void CarryPose::OnFrame() {
    const Ref<WeaponController> weapons = Find<WeaponController>();
    const Ref<Animator> animator = Find<Animator>();
    if (weapons && animator) {
        animator->SetInt(Character::HeroParameters::CarriedMeleeType, CarriedType(*weapons));
    }
}

}  // namespace Game::Weapons
