#pragma once

#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "game/character/WeaponKinds.h"

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Game::Items {
class GameItem;
}

namespace Game::Weapons {

class Weapon;

/// A place for one weapon.
struct WeaponSlot {
    static void Describe(Engine::TypeBuilder<WeaponSlot>& type);

    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::None;
    Engine::Ref<Weapon> WeaponPrefab;              ///< none while the slot is empty
    Engine::Ref<Weapon> WeaponInstance;            ///< its pooled copy, which is inactive until it is chosen
    Engine::Ref<Engine::SceneObject> Placeholder;  ///< where the copy hangs
    Engine::Ref<Items::GameItem> BuyToUnlock;      ///< locks the slot until the player owns it

    bool Available() const;
};

/// The hero's slots: the fists first, with the kind `None`, then the melee slot, then the guns.
struct WeaponSet {
    static void Describe(Engine::TypeBuilder<WeaponSet>& type);

    Engine::List<WeaponSlot> Slots;
    bool Locked = false;  ///< nothing can be chosen, equipped or taken off

    /// The template; none for an index outside the slots.
    Engine::Ref<Weapon> WeaponInSlot(int index) const;
    bool SlotIsEmpty(int index) const { return !WeaponInSlot(index); }

    // Each answers -1 or null when there is no such slot.
    int FirstSlotOfType(WeaponSlotTypes slotType) const;
    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes slotType);
    WeaponSlot* GetEmptySlotOfType(WeaponSlotTypes slotType);

    /// Unlike the one above, this passes over locked slots and takes a `Universal` one too.
    int GetEmptySlotOfTypeInt(WeaponSlotTypes slotType) const;
};

}  // namespace Game::Weapons
