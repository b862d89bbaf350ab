#pragma once

#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "game/shop/items/SkinSlot.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Game::Shop {

/// What the hero wears and carries, as item IDs; 0 is an empty slot. This record is stored.
struct Loadout {
    static void Describe(Engine::TypeBuilder<Loadout>& type);

    static constexpr std::string_view WeaponsKeyPrefix = "WeaponSlot";
    static constexpr int fromBase = 10;  ///< the base of the slot numbers in weapon keys

    static std::string KeyFromWeaponSlot(int slot);

    /// None for a key that names no slot.
    static std::optional<int> WeaponSlotFromKey(std::string_view key);

    static const std::string& KeyFromSkinSlot(Items::SkinSlot slot);
    static std::optional<Items::SkinSlot> SkinSlotFromKey(std::string_view key);

    Loadout() { FillGaps(); }

    Engine::OrderedMap<std::string, int> Weapons;  ///< an empty slot may also have no key
    Engine::OrderedMap<std::string, int> Skin;     ///< has the key of every slot
    Engine::List<int> ActiveSuperpowers;
    Engine::List<int> PasiveSuperpowers;

    int IDInSkinSlot(Items::SkinSlot slot) const { return Skin.At(KeyFromSkinSlot(slot)); }
    void FillSkinSlots(const Engine::List<Items::SkinSlot>& slots, int id);

    /// The skins' IDs and then the weapons', zeros included.
    Engine::List<int> AllValues() const;

    /// Each worn skin once.
    Engine::List<int> GetEquipedSkinIDs() const;

    /// Adds the empty skin and power slots that a stored record lacks.
    void FillGaps();
};

}  // namespace Game::Shop
