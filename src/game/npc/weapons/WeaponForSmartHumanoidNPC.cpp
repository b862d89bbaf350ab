/*
 * Lends its weapons to a controller and hangs them in the person's hands, then takes them back for
 * the next borrower. Init and DeInit come in pairs, as DeInit needs the controller that Init
 * stored. The list of weapons and their starting ammo are gathered once and kept through all later
 * loans.
 */
#include "game/npc/weapons/WeaponForSmartHumanoidNPC.h"

#include "engine/scene/Essentials.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/weapons/SmartHumanoidWeaponController.h"

using namespace Engine;

namespace Game::Enemy {

REGISTER_CLASS(WeaponForSmartHumanoidNPC);

void WeaponForSmartHumanoidNPC::Describe(TypeBuilder<WeaponForSmartHumanoidNPC>& type) {
    type.Field("RightHandWeaponPlaceholder", &WeaponForSmartHumanoidNPC::RightHandWeaponPlaceholder);
    type.Field("LeftHandWeaponPlaceholder", &WeaponForSmartHumanoidNPC::LeftHandWeaponPlaceholder);
}

void WeaponForSmartHumanoidNPC::Init(BaseNPC& npc, SmartHumanoidWeaponController& controller) {
    // Has to precede the moves: the search looks under this object, and the weapons leave it with
    // their placeholders.
    WeaponsInitialize();
    MovePlaceholder(*RightHandWeaponPlaceholder, *npc.SpecificNpcLinks->RightHand);
    MovePlaceholder(*LeftHandWeaponPlaceholder, *npc.SpecificNpcLinks->LeftHand);
    currentWeaponController = controller;
    controller.Weapons.Append(weaponsInCase);
}

void WeaponForSmartHumanoidNPC::DeInit() {
    std::exchange(currentWeaponController, nullptr)->Weapons.clear();
    MovePlaceholder(*RightHandWeaponPlaceholder, GetObject());
    MovePlaceholder(*LeftHandWeaponPlaceholder, GetObject());
}

void WeaponForSmartHumanoidNPC::WeaponsInitialize() {
    if (weaponsInCase.empty()) {
        // The first to borrow the set may be lying on the ground, and so be inactive with all that hangs under him.
        weaponsInCase = FindAllInChildren<Weapons::Weapon>(Inactive::Include);
        // Must run before the loop below switches all of them off, or none would be left.
        weaponsInCase.RemoveIf([](const Ref<Weapons::Weapon>& weapon) { return !weapon->GetObject().IsSwitchedOn(); });
        for (const Ref<Weapons::Weapon>& weapon : weaponsInCase) {
            const Ref<Weapons::RangedWeapon> gun = weapon.As<Weapons::RangedWeapon>();
            // The 0 keeps both lists in step: a bat and a gun with 30 spare bullets give 0 and 30,
            // so index 1 finds the gun's own count.
            weaponsStartAmmo.push_back(gun ? gun->AmmoOutOfCartridgeCount : 0);
            weapon->GetObject().SetActive(false);
        }
    }
    // Runs at every loan, so a gun that the last borrower emptied starts with its full reserve
    // again.
    for (int index = 0; index < weaponsInCase.Count(); ++index) {
        if (const Ref<Weapons::RangedWeapon> gun = weaponsInCase[index].As<Weapons::RangedWeapon>()) {
            gun->AmmoOutOfCartridgeCount = weaponsStartAmmo[index];
        }
    }
}

void WeaponForSmartHumanoidNPC::MovePlaceholder(SceneObject& placeholder, SceneObject& parent) {
    placeholder.GetTransform().SetParent(parent.GetTransform(), Keep::LocalPose);
}

}  // namespace Game::Enemy
