/*
 * Shows a notice while the ranged weapon in the hero's hand recharges, unless another notice in
 * its place is active.
 */
#include "game/ui/displays/ReloadNotice.h"

#include "engine/scene/Essentials.h"
#include "game/combat/HeroAccess.h"
#include "game/combat/weapons/RangedWeapon.h"

using namespace Engine;

namespace Game::UI {

void ReloadNotice::Describe(TypeBuilder<ReloadNotice>& type) {
    type.Inherits<SituationNotice>();
    type.Field("GivesWayTo", &ReloadNotice::GivesWayTo);
    type.Property("IsReloading", &ReloadNotice::Holds);
}
REGISTER_CLASS(ReloadNotice);

bool ReloadNotice::Holds() const {
    const Ref<Weapons::RangedWeapon> gun = Weapons::HeroWeapon().As<Weapons::RangedWeapon>();
    if (!gun || !gun->IsRecharging) {
        return false;
    }
    // Unset entries are passed over, so an empty list never holds the notice back.
    return !GivesWayTo.FindIf([](const Ref<SceneObject>& other) { return other && other->IsActive(); });
}

}  // namespace Game::UI
