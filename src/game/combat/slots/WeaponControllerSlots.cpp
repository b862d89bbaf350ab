/*
 * Decides which weapon comes to the hand, from the slots or from the plain Weapons list, and fills
 * the slots. A slot pairs a template with a copy taken from the pool: equipping replaces both, and
 * choosing hands the copy to Draw. If the slot chosen last is to be emptied or refilled, the fists
 * are drawn first, so that its copy is put down before it returns to the pool. Lasting changes
 * also go into the shared loadout, which is then saved.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/pools/PoolManager.h"
#include "game/shop/items/GameItemWeapon.h"
#include "game/shop/loadout/PlayerStoreProfile.h"

using namespace Engine;

namespace Game::Weapons {

namespace {

// Answers a reference into the current loadout, so assigning to the result changes what
// SaveLoadout will store.
int& StoredItemIn(int slotIndex) {
    return Shop::PlayerStoreProfile::CurrentLoadout.Weapons[Shop::Loadout::KeyFromWeaponSlot(slotIndex)];
}

void ReturnCopyOf(WeaponSlot& slot) {
    if (slot.WeaponInstance) {
        // The slot lets go of the copy in the same step, so a second call cannot return it twice.
        PoolManager::Instance()->ReturnToPool(std::exchange(slot.WeaponInstance, nullptr));
    }
}

}  // namespace

// A locked set keeps its weapon in the hand. That weapon is only set up again, and only when the
// HUD shows another picture than its own.
void WeaponController::ActivateFists() {
    if (!WeaponSet.Locked) {
        Draw(WeaponSet.Slots[WeaponSet.FirstSlotOfType(WeaponSlotTypes::None)].WeaponInstance);
    } else if (currentWeapon && WeaponImage && WeaponImage->Sprite != currentWeapon->image) {
        InitWeapon();
    }
}

void WeaponController::ChooseSlot(int slotIndex) {
    if (MayChangeSlot(slotIndex)) {
        Draw(WeaponSet.Slots[slotIndex].WeaponInstance);
        currentSlotIndex = slotIndex;
        // A deliberate choice outranks the weapon put away for a move, which would otherwise come
        // back over it.
        putAwayWeapon = nullptr;
    }
}

void WeaponController::PutAwayForMove() {
    const Ref<Weapon> inHand = currentWeapon;
    ActivateFists();
    // The slot must still hold this very copy, since TakeUpAfterMove finds it again by slot. A
    // weapon drawn from the Weapons list is therefore not remembered.
    const bool wasChosenFromSlot =
        WeaponSet.Slots.HasIndex(currentSlotIndex) && WeaponSet.Slots[currentSlotIndex].WeaponInstance == inHand;
    // Called in every step of the move: only the first call finds the weapon still in the hand.
    if (currentWeapon != inHand && wasChosenFromSlot) {
        putAwayWeapon = inHand;
        putAwaySlot = currentSlotIndex;
    }
}

void WeaponController::TakeUpAfterMove() {
    if (!putAwayWeapon) {
        return;
    }
    // Forgotten before the test, so there is one attempt for each move, even if the weapon cannot
    // come back.
    const Ref<Weapon> weapon = std::exchange(putAwayWeapon, nullptr);
    const Ref<Weapon> fists = WeaponSet.Slots[WeaponSet.FirstSlotOfType(WeaponSlotTypes::None)].WeaponInstance;
    // putAwaySlot needs no range check: PutAwayForMove sets it together with the weapon, after
    // testing the index.
    if (currentWeapon == fists && WeaponSet.Slots[putAwaySlot].WeaponInstance == weapon) {
        ChooseSlot(putAwaySlot);
    }
}

int WeaponController::EquipWeapon(Ref<Items::GameItemWeapon> weaponItem, int slotIndex, bool temporary) {
    if (!MayChangeSlot(slotIndex)) {
        return -1;
    }
    if (slotIndex == currentSlotIndex) {
        ActivateFists();
    }
    // A lent weapon is not the player's: the loadout keeps what it stands in for, so that no later write of the
    // loadout (a suit put on, a power bought) stores it and hands it to him at the next start.
    int& storedItem = StoredItemIn(slotIndex);
    // Copied before the write, because storedItem is a reference. If item 12 replaces item 7, the
    // answer is 7; a temporary 12 also answers 7, but leaves 7 stored.
    const int replacedItem = storedItem;
    if (!temporary) {
        storedItem = weaponItem->ID;
    }
    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    slot.WeaponPrefab = weaponItem->Weapon;
    UpdateWeaponSlotPlaceholder(slotIndex);
    if (const Ref<RangedWeapon> gun = slot.WeaponInstance.As<RangedWeapon>()) {
        // Set both ways, as a pooled copy may still carry the setting of an earlier loan.
        gun->IsFiniteAmmo = !temporary;
    } else if (slot.WeaponInstance.Is<MeleeWeapon>()) {
        // Gives the new copy the hero's attack speed, provided that it lies in the melee slot.
        UpdatePlayerStats();
    }
    if (!temporary) {
        Shop::PlayerStoreProfile::SaveLoadout();
    }
    return replacedItem;
}

void WeaponController::UnEquipWeapon(int slotIndex) {
    if (!MayChangeSlot(slotIndex)) {
        return;
    }
    if (slotIndex == currentSlotIndex) {
        ActivateFists();
    }
    StoredItemIn(slotIndex) = 0;
    WeaponSet.Slots[slotIndex].WeaponPrefab = nullptr;
    ReturnCopyOf(WeaponSet.Slots[slotIndex]);
    Shop::PlayerStoreProfile::SaveLoadout();
}

// The slot's template must be set beforehand, as the new copy is used without a check. It stays
// switched off until InitWeapon shows it.
void WeaponController::UpdateWeaponSlotPlaceholder(int slotIndex) {
    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    ReturnCopyOf(slot);
    slot.WeaponInstance = PoolManager::Instance()->GetFromPool(slot.WeaponPrefab);
    slot.WeaponInstance->GetObject().SetActive(false);
    Transform& copy = slot.WeaponInstance->GetTransform();
    copy.SetParent(slot.Placeholder->GetTransform(), Keep::LocalPose);
    // Clears whatever pose the copy brought from the pool, so that it sits exactly on the
    // placeholder.
    copy.SetLocalPose({});
}

WeaponSlotTypes WeaponController::GetTargetSlot(Ref<Weapon> weapon) {
    switch (weapon->Type) {
        case WeaponTypes::None:
            return WeaponSlotTypes::None;
        case WeaponTypes::Melee:
            return WeaponSlotTypes::Melee;
        case WeaponTypes::Pistol:
        case WeaponTypes::SMG:
            return WeaponSlotTypes::Additional;
        case WeaponTypes::Rifle:
        case WeaponTypes::Shotgun:
            return WeaponSlotTypes::Main;
        case WeaponTypes::Heavy:
            return WeaponSlotTypes::Heavy;
    }
    // Reached by a type that none of the cases names.
    return WeaponSlotTypes::Universal;
}

void WeaponController::SwitchWeapon(bool right) {
    if (Weapons.Count() >= 2) {
        InitWeapon(currentWeaponIndex + (right ? 1 : -1));
    }
}

void WeaponController::InitWeapon(int index) {
    if (Weapons.empty()) {
        return;
    }
    // Wraps in both directions. The remainder of a negative number is negative in C++, hence the
    // added count: with 3 weapons, -1 becomes 2 and 3 becomes 0.
    currentWeaponIndex = (index % Weapons.Count() + Weapons.Count()) % Weapons.Count();
    Draw(Weapons[currentWeaponIndex] ? Weapons[currentWeaponIndex] : Weapons.front());
}

void WeaponController::GetWeapon(const std::string& name) {
    const Ref<Weapon>* named =
        Weapons.FindIf([&](const Ref<Weapon>& weapon) { return weapon && weapon->GetObject().Name() == name; });
    // The list must not be empty, because an unknown name falls back to its first entry.
    currentWeapon = named ? *named : Weapons.front();
    currentWeaponIndex = Weapons.IndexOf(currentWeapon);
}

bool WeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    const Ref<Weapon>* wanted = Weapons.FindIf([=](const Ref<Weapon>& weapon) {
        const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
        // The ammunition test applies to guns only; the first match in list order wins.
        return weapon && weapon->Archetype == archetype && (!gun || gun->AmmoCount() > 0);
    });
    if (Weapons.Count() < 2 || !wanted) {
        return false;
    }
    InitWeapon(Weapons.IndexOf(*wanted));
    return true;
}

void WeaponController::RemoveWeaponFromList(Ref<Weapon> weapon) {
    if (Weapons.Contains(weapon)) {
        // Comes before the removal, because ActivateWeaponByType refuses a list of fewer than two:
        // with two entries, removing first would leave the hand unchanged.
        ActivateWeaponByType(WeaponArchetype::Melee);
        Weapons.Remove(weapon);
    }
}

}  // namespace Game::Weapons
