#pragma once

#include "engine/scene/Component.h"
#include "game/shop/items/SkinSlot.h"

namespace Game::Character {
class UpgradeList;
}

namespace Game::Shop {
struct Loadout;
}

namespace Game::Items {

class GameItem;
class GameItemAbility;
class GameItemAccessory;
class GameItemAmmo;
class GameItemBonus;
class GameItemClothes;
class GameItemPack;
class GameItemPowerUp;
class GameItemSkin;
class GameItemVehicle;
class GameItemWeapon;
class StuffHelper;

/// Applies catalogue items to the hero, each according to its kind, and keeps the loadout stored.
class StuffManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StuffManager>& type);

    /// None in a scene without one.
    static Engine::Ref<StuffManager> Instance();

    static inline Engine::List<Engine::Ref<GameItemPowerUp>> ActivePowerUps;  ///< in the order of switching on

    Engine::Ref<StuffHelper> CurrentHelper() const;
    Engine::Ref<StuffHelper> CurrentHelperRagdoll() const;

    /// Loads the loadout, and puts it on the hero.
    void Init();

    /// Unless `instantly`, a weapon or skin that is equipped already is taken off.
    void EquipItem(Engine::Ref<GameItem> item, bool instantly);

    /// Whether the item is equipped when it is received. With `anySlot` a weapon needs no free slot.
    bool CanEquipInstantly(Engine::Ref<GameItem> item, bool anySlot) const;
    bool AlredyEquiped(Engine::Ref<GameItem> item) const;

    /// Also gives the loadout's key under which a weapon or skin is worn, else an empty one.
    bool AlredyEquiped(Engine::Ref<GameItem> item, std::string& key) const;

    // Weapons.
    bool WeaponSlotIsEmpty(int slot) const;

    /// Unless `loading`, the weapon leaves the slot that it is in, and stays off if that is this very slot.
    void EquipWeapon(Engine::Ref<GameItemWeapon> item, int slot, bool loading);
    void UnequipWeapon(const std::string& key);

    // Abilities.
    void EquipAbility(Engine::Ref<GameItemAbility> ability, int slot);
    void UnequipAbility(Engine::Ref<GameItemAbility> ability, bool withSkins);

    // Clothes and accessories.
    bool SkinSlotIsEmpty(SkinSlot slot) const { return IDInSkinSlot(slot) == 0; }
    int IDInSkinSlot(SkinSlot slot) const;
    Engine::Ref<GameItem> ItemInSkinSlot(SkinSlot slot) const;

    /// The worn skins that this one would push out of its slots other than the main one.
    Engine::List<Engine::Ref<GameItem>> GetSkinConflicts(Engine::Ref<GameItem> item) const;

    /// Writes the bonuses of the worn skins into the table.
    void CalculateBonusStats(Engine::Ref<Character::UpgradeList> upgradeValues) const;

    /// These dress a model in a loadout: by default the hero in the current one.
    void UpdateClothes(Engine::Ref<StuffHelper> helper = nullptr, const Shop::Loadout* loadout = nullptr) const;
    void UpdateAllAccesories(Engine::Ref<StuffHelper> helper = nullptr, const Shop::Loadout* loadout = nullptr) const;
    void ClearSkinSlot(SkinSlot slot, Engine::Ref<StuffHelper> helper) const;

protected:
    void OnDestroy() override;

private:
    void EquipAll();
    void Proceed(Engine::Ref<GameItem> item, bool instantly);
    void RefreshHeroStats() const;

    void ProceedWeapon(Engine::Ref<GameItemWeapon> item, bool instantly);
    void ProceedSkin(Engine::Ref<GameItemSkin> skin, bool instantly);
    void ProceedAbility(Engine::Ref<GameItemAbility> ability);
    void ProceedPack(const GameItemPack& pack) const;
    void ProceedBonus(const GameItemBonus& bonus) const;
    void ProceedPowerUp(GameItemPowerUp& powerUp, bool keepOn) const;
    void ProceedPatronContainer(const GameItemAmmo& ammunition) const;
    void ProceedVehicle(Engine::Ref<GameItemVehicle> vehicle) const;

    /// A silent change leaves the models as they are.
    void EquipSkin(Engine::Ref<GameItemSkin> skin, bool silent);
    void UnequipSkin(Engine::Ref<GameItemSkin> skin, bool withAbilities, bool silent);
    void DressHeroAndRagdoll() const;

    static inline Engine::Ref<StuffManager> instance;
};

}  // namespace Game::Items
