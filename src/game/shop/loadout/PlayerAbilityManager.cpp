/*
 * Manages two fixed arrays of ability slots, active and passive, which are static and so shared by
 * all callers. Adding or removing an ability changes its array, switches the ability on or off,
 * and copies both arrays as IDs into the current loadout, which is then saved. Loading goes the
 * other way, from IDs through the item catalogue to abilities, but does not switch them on;
 * EnableEbilities is the separate step for that.
 */
#include "game/shop/loadout/PlayerAbilityManager.h"

#include "engine/scene/Essentials.h"
#include "game/shop/items/GameItemAbility.h"
#include "game/shop/items/GameItemSkin.h"
#include "game/shop/items/ItemsManager.h"
#include "game/shop/loadout/PlayerStoreProfile.h"

using namespace Engine;

namespace Game::Character {

namespace {

using Ability = PlayerAbilityManager::Ability;

List<int> IdsOfAbilities(std::span<Ability> slots) {
    List<int> ids;
    for (const Ability& ability : slots) {
        // An empty slot is written as 0 rather than skipped, so that a position in the list is
        // also the slot's index. Both GetSlotIndex and the loading rely on this.
        ids.push_back(ability ? ability->ID : 0);
    }
    return ids;
}

void FillAbilitySlots(std::span<Ability> slots, const List<int>& ids) {
    if (ids.size() > slots.size()) {
        Log::Warning("The loadout lists {} abilities for {} slots", ids.size(), slots.size());
    }
    int index = 0;
    for (Ability& slot : slots) {
        // Slots past the end of the list get the ID 0, and IDs past the last slot are left out: of
        // four IDs for 3 slots, the fourth is not loaded.
        const int id = ids.HasIndex(index) ? ids[index] : 0;
        slot = Items::ItemsManager::Instance()->GetItem(id).As<Items::GameItemAbility>();
        if (id != 0 && !slot) {
            Log::Warning("The loadout's item {} is not an ability", id);
        }
        ++index;
    }
}

/// The active ones first.
List<Ability> EquippedAbilities() {
    List<Ability> equipped;
    for (const bool isActive : {true, false}) {
        std::ranges::copy_if(PlayerAbilityManager::Slots(isActive), std::back_inserter(equipped),
                             [](const Ability& ability) { return static_cast<bool>(ability); });
    }
    return equipped;
}

}  // namespace

REGISTER_CLASS(PlayerAbilityManager);

void PlayerAbilityManager::Describe(TypeBuilder<PlayerAbilityManager>& type) {
    type.State("ActiveAbilities", &ActiveAbilities);
    type.State("PasiveAbilities", &PasiveAbilities);
}

std::span<Ability> PlayerAbilityManager::Slots(bool isActive) {
    return isActive ? std::span<Ability>(ActiveAbilities) : std::span<Ability>(PasiveAbilities);
}

void PlayerAbilityManager::AddAbility(Ability ability, int slotIndex) {
    const std::span<Ability> slots = Slots(ability->IsActive);
    // The range depends on the ability's kind: index 4 is valid for a passive one, with 5 slots,
    // but not for an active one, with 3.
    if (slotIndex < 0 || slotIndex >= std::ssize(slots)) {
        Log::Warning("There is no ability slot {}", slotIndex);
        return;
    }
    Ability& slot = slots[static_cast<std::size_t>(slotIndex)];
    // The old ability is disabled before the new one is enabled. In the other order, putting an
    // ability into the slot that it already holds would end with it disabled.
    if (slot) {
        slot->Disable();
    }
    slot = ability;
    ability->Enable();
    SaveAbilities();
}

void PlayerAbilityManager::RemoveAbility(Ability ability) {
    if (const int index = GetSlotIndex(ability); index >= 0) {
        Slots(ability->IsActive)[static_cast<std::size_t>(index)] = nullptr;
        ability->Disable();
    }
    SaveAbilities();
}

int PlayerAbilityManager::GetSlotIndex(Ability ability) {
    return IdsOfAbilities(Slots(ability->IsActive)).IndexOf(ability->ID);
}

bool PlayerAbilityManager::SkinCanBeRemoved(Ref<Items::GameItemSkin> skin, Ability ability) {
    return std::ranges::none_of(EquippedAbilities(), [&](const Ability& other) {
        // The ability itself is left out of the comparison, so the answer is the same before and
        // after it is removed.
        return other != ability && other->RelatedSkins.Contains(skin);
    });
}

void PlayerAbilityManager::SaveAbilities() {
    Shop::Loadout& loadout = Shop::PlayerStoreProfile::CurrentLoadout;
    loadout.ActiveSuperpowers = IdsOfAbilities(ActiveAbilities);
    loadout.PasiveSuperpowers = IdsOfAbilities(PasiveAbilities);
    Shop::PlayerStoreProfile::SaveLoadout();
}

void PlayerAbilityManager::LoadAbilities() {
    // This reads the loadout in memory, so PlayerStoreProfile::LoadLoadout has to come first.
    const Shop::Loadout& loadout = Shop::PlayerStoreProfile::CurrentLoadout;
    FillAbilitySlots(ActiveAbilities, loadout.ActiveSuperpowers);
    FillAbilitySlots(PasiveAbilities, loadout.PasiveSuperpowers);
}

void PlayerAbilityManager::EnableEbilities() {
    for (const Ability& ability : EquippedAbilities()) {
        ability->Enable();
    }
}

}  // namespace Game::Character
