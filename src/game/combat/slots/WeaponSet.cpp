/*
 * Answers questions about the slots that hold weapons: what is in one, whether it is unlocked, and
 * which one fits a kind. A slot counts as empty by its `WeaponPrefab`, never by its
 * `WeaponInstance`.
 */
#include "game/combat/slots/WeaponSet.h"

#include "engine/scene/Essentials.h"
#include "game/combat/weapons/Weapon.h"
#include "game/shop/ShopManager.h"

using namespace Engine;

namespace Game::Weapons {

namespace {

// Turns the pointer to the found slot into an index by its distance from the start of the storage:
// the third slot gives 2.
template <class Test>
int IndexOfSlot(const List<WeaponSlot>& slots, Test test) {
    const WeaponSlot* found = slots.FindIf(test);
    return found ? static_cast<int>(found - slots.data()) : -1;
}

}  // namespace

void WeaponSlot::Describe(TypeBuilder<WeaponSlot>& type) {
    type.Field("WeaponSlotType", &WeaponSlot::WeaponSlotType);
    type.Field("WeaponPrefab", &WeaponSlot::WeaponPrefab);
    type.Field("WeaponInstance", &WeaponSlot::WeaponInstance);
    type.Field("Placeholder", &WeaponSlot::Placeholder);
    type.Field("BuyToUnlock", &WeaponSlot::BuyToUnlock);
    type.Property("Available", &WeaponSlot::Available);
}

bool WeaponSlot::Available() const {
    // The shop is asked at each call, as nothing about the purchase is kept in the slot.
    return !BuyToUnlock || Shop::ShopManager::BoughtAlredy(BuyToUnlock);
}

void WeaponSet::Describe(TypeBuilder<WeaponSet>& type) {
    type.Field("Slots", &WeaponSet::Slots);
    type.Field("Locked", &WeaponSet::Locked);
}

Ref<Weapon> WeaponSet::WeaponInSlot(int index) const {
    return Slots.HasIndex(index) ? Slots[index].WeaponPrefab : nullptr;
}

int WeaponSet::FirstSlotOfType(WeaponSlotTypes slotType) const {
    return IndexOfSlot(Slots, [=](const WeaponSlot& slot) { return slot.WeaponSlotType == slotType; });
}

WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes slotType) {
    const int index = FirstSlotOfType(slotType);
    return index < 0 ? nullptr : &Slots[index];
}

WeaponSlot* WeaponSet::GetEmptySlotOfType(WeaponSlotTypes slotType) {
    // The result points into the storage of `Slots`, so it must not be kept while slots are added
    // or removed.
    return Slots.FindIf([=](const WeaponSlot& slot) { return slot.WeaponSlotType == slotType && !slot.WeaponPrefab; });
}

int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes slotType) const {
    return IndexOfSlot(Slots, [=](const WeaponSlot& slot) {
        // An exact kind has no precedence over `Universal`: both pass the same test, so their
        // order in the list decides.
        const bool fits = slot.WeaponSlotType == slotType || slot.WeaponSlotType == WeaponSlotTypes::Universal;
        return fits && slot.Available() && !slot.WeaponPrefab;
    });
}

}  // namespace Game::Weapons
