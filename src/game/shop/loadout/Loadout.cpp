/*
 * Turns the slots of a loadout into the string keys under which item IDs are stored, and back
 * again, and keeps the record complete. One table ties skin slots to their keys and serves both
 * directions as well as FillGaps, which the constructor calls to add whatever keys are absent.
 * Weapon keys have no table: they are composed from a prefix and a number, and parsed the same
 * way.
 */
#include "game/shop/loadout/Loadout.h"

#include "engine/base/Text.h"
#include "engine/reflection/Describe.h"
#include "game/shop/loadout/PlayerAbilityManager.h"

using namespace Engine;

namespace Game::Shop {

using Items::SkinSlot;

namespace {

/// In the order in which a new loadout lists them.
const OrderedMap<SkinSlot, std::string>& SkinSlotKeys() {
    using enum SkinSlot;
    // These strings are the keys of the stored record, so a changed one would no longer find the
    // IDs saved under it. They do not always follow the enumerators: Thighs is kept as
    // "UpperLegsID".
    static const OrderedMap<SkinSlot, std::string> keys{
        {Head, "HeadID"},
        {Face, "FaceID"},
        {Body, "BodyID"},
        {Arms, "ArmsID"},
        {Forearms, "ForearmsID"},
        {Hands, "HandsID"},
        {Thighs, "UpperLegsID"},
        {Shins, "LowerLegsID"},
        {Foots, "FootsID"},
        {Hat, "HatID"},
        {Glass, "GlassID"},
        {Mask, "MaskID"},
        {LeftBracelet, "LeftBraceletID"},
        {RightBracelet, "RightBraceletID"},
        {LeftHuckle, "LeftHuckleID"},
        {RightHuckle, "RightHuckleID"},
        {LeftPalm, "LeftPalmID"},
        {RightPalm, "RightPalmID"},
        {LeftToe, "LeftToeID"},
        {RightToe, "RightToeID"},
        {ExternalBody, "ExternalBodyID"},
        {ExternalForearms, "ExternalForearmsID"},
        {ExternalFoots, "ExternalFootsID"},
    };
    return keys;
}

void PadWithEmptySlots(List<int>& ids, int count) {
    // Taking the larger count means that the list is never cut: two IDs padded to 3 gain one
    // entry, while four stay four.
    ids.resize(static_cast<std::size_t>(std::max(ids.Count(), count)));
}

}  // namespace

REGISTER_CLASS(Loadout);

void Loadout::Describe(TypeBuilder<Loadout>& type) {
    type.Field("Weapons", &Loadout::Weapons);
    type.Field("Skin", &Loadout::Skin);
    type.Field("ActiveSuperpowers", &Loadout::ActiveSuperpowers);
    type.Field("PasiveSuperpowers", &Loadout::PasiveSuperpowers);
}

std::string Loadout::KeyFromWeaponSlot(int slot) {
    return fmt::format("{}{}", WeaponsKeyPrefix, slot);
}

std::optional<int> Loadout::WeaponSlotFromKey(std::string_view key) {
    if (!key.starts_with(WeaponsKeyPrefix)) {
        return std::nullopt;
    }
    const std::optional<long long> slot = Text::ParseInteger(key.substr(WeaponsKeyPrefix.size()));
    // The number is parsed as a long long, so one that is too large for an int is refused here
    // instead of being narrowed into some other slot. "WeaponSlot2" passes and gives 2.
    if (!slot || *slot < 0 || !std::in_range<int>(*slot)) {
        return std::nullopt;
    }
    return static_cast<int>(*slot);
}

const std::string& Loadout::KeyFromSkinSlot(SkinSlot slot) {
    return SkinSlotKeys().At(slot);
}

std::optional<SkinSlot> Loadout::SkinSlotFromKey(std::string_view key) {
    // The table is keyed by slot, so the way back from a key is a search through its values.
    for (const auto& [slot, slotKey] : SkinSlotKeys()) {
        if (slotKey == key) {
            return slot;
        }
    }
    return std::nullopt;
}

void Loadout::FillSkinSlots(const List<SkinSlot>& slots, int id) {
    for (const SkinSlot slot : slots) {
        Skin[KeyFromSkinSlot(slot)] = id;
    }
}

List<int> Loadout::AllValues() const {
    List<int> ids;
    for (const auto* table : {&Skin, &Weapons}) {
        for (const auto& [key, id] : *table) {
            ids.push_back(id);
        }
    }
    return ids;
}

List<int> Loadout::GetEquipedSkinIDs() const {
    List<int> ids;
    for (const auto& [key, id] : Skin) {
        if (id != 0) {
            // FillSkinSlots can write one ID into several slots; it is listed here only once.
            ids.AddUnique(id);
        }
    }
    return ids;
}

void Loadout::FillGaps() {
    // Only absent keys are written, so IDs already present stay and a second call changes nothing.
    for (const auto& [slot, key] : SkinSlotKeys()) {
        if (!Skin.Contains(key)) {
            Skin[key] = 0;
        }
    }
    PadWithEmptySlots(ActiveSuperpowers, Character::PlayerAbilityManager::ActiveSlotCount);
    PadWithEmptySlots(PasiveSuperpowers, Character::PlayerAbilityManager::PassiveSlotCount);
}

}  // namespace Game::Shop
