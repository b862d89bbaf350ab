#pragma once

#include "engine/scene/Component.h"

namespace Game::Weapons {

class WeaponController;

/// Tells the animator how the melee weapon in the hand is carried between blows, so that a bat can rest on the
/// shoulder, where the view from behind shows it, rather than point ahead, hidden by the hero's own body. The
/// animator's own "MeleeWeaponType" says what a blow is dealt with, and only from the blow on.
class CarryPose final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CarryPose>& type);

    /// The animator's "CarriedMeleeType": the `MeleeWeaponType` of the melee weapon that the controller holds now, -1
    /// for a gun or none.
    static int CarriedType(const WeaponController& weapons);

protected:
    void OnFrame() override;
};

}  // namespace Game::Weapons
