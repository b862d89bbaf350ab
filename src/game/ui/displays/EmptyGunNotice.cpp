#include "game/ui/displays/EmptyGunNotice.h"

#include "engine/scene/Essentials.h"
#include "game/combat/HeroAccess.h"
#include "game/combat/weapons/RangedWeapon.h"

using namespace Engine;

namespace Game::UI {

void EmptyGunNotice::Describe(TypeBuilder<EmptyGunNotice>& type) {
    type.Inherits<SituationNotice>();
    type.Property("IsGunEmpty", &EmptyGunNotice::Holds);
}
REGISTER_CLASS(EmptyGunNotice);

bool EmptyGunNotice::Holds() const {
    const Ref<Weapons::RangedWeapon> gun = Weapons::HeroWeapon().As<Weapons::RangedWeapon>();
    // Energy weapons fire on stamina, and endless ones never run dry.
    return gun && gun->IsFiniteAmmo && gun->EnergyCost <= 0.0f && gun->AmmoCount() <= 0;
}

}  // namespace Game::UI
