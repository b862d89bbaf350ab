/*
 * Applies items to the hero: puts on and takes off weapons, skins and abilities, and carries out
 * the effect of bonuses, ammunition, packs, power-ups and vehicles. EquipItem is the general
 * entry; it hands the item to Proceed, which picks a handler by type, then saves the loadout and
 * refreshes the hero's stats. Init loads the stored loadout and puts its weapons and skins on
 * through EquipAll. Whether something is equipped is not remembered here but read from the current
 * loadout, the ability slots, the garage or the power-up itself.
 */
#include "game/shop/loadout/StuffManager.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/progress/LevelManager.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/slots/WeaponController.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItemAbility.h"
#include "game/shop/items/GameItemAmmo.h"
#include "game/shop/items/GameItemBonus.h"
#include "game/shop/items/GameItemSkin.h"
#include "game/shop/items/GameItemVehicle.h"
#include "game/shop/items/GameItemWeapon.h"
#include "game/shop/items/ItemsManager.h"
#include "game/shop/loadout/NewWeaponNews.h"
#include "game/shop/loadout/PlayerAbilityManager.h"
#include "game/shop/loadout/PlayerStoreProfile.h"
#include "game/shop/loadout/StuffHelper.h"
#include "game/shop/powerups/GameItemPowerUp.h"
#include "game/vehicle/garage/GarageManager.h"

using namespace Engine;

namespace Game::Items {

using Character::PlayerAbilityManager;
using Character::PlayerManager;
using Shop::PlayerStoreProfile;
using Shop::ShopManager;

namespace {

/// The item as the class that its kind promises; none, with a warning, when it is of another.
template <class Kind>
Ref<Kind> Expect(Ref<GameItem> item, std::string_view kindName) {
    // Proceed chooses a handler by the item's Type, which does not prove its class. When the two
    // disagree the result is null and the caller skips the handler.
    const Ref<Kind> typed = item.As<Kind>();
    if (!typed) {
        Log::Warning("Trying to proceed unknown item as {}.", kindName);
    }
    return typed;
}

Weapons::WeaponController& OwnWeapons() {
    return *PlayerManager::Instance()->DefaultWeaponController();
}

/// -1 when there is none.
int FreeSlotFor(const GameItemWeapon& item, const Weapons::WeaponController& weapons) {
    return weapons.WeaponSet.GetEmptySlotOfTypeInt(Weapons::WeaponController::GetTargetSlot(item.Weapon));
}

/// A weapon goes into its slot without being drawn, so the HUD tells the player where to take it up.
void PutInSlot(Ref<GameItemWeapon> item, int slot) {
    OwnWeapons().EquipWeapon(item, slot);
    // The item's ID goes with the text, so that TakeOutOfSlot can withdraw this notice without
    // touching one about another weapon.
    Shop::NewWeaponNews::Announce(
        fmt::format("<icon=sports_mma> {} is in your weapons: tap here, or press X, to take it up",
                    item->ShopVariables.Name),
        item->ID);
}

/// A weapon taken out of its slot is no longer there to be taken up.
void TakeOutOfSlot(const std::string& key) {
    const int* weaponItemId = PlayerStoreProfile::CurrentLoadout.Weapons.Find(key);
    // The ID is copied before the slot is emptied, since the pointer leads into a table that the
    // steps below may change. A key that is not there gives 0, which Withdraw ignores.
    const int takenOut = weaponItemId ? *weaponItemId : 0;
    if (const std::optional<int> slot = Shop::Loadout::WeaponSlotFromKey(key)) {
        OwnWeapons().UnEquipWeapon(*slot);
    } else {
        // A key that does not parse to a slot number cannot be passed to the controller, so its
        // entry is removed from the loadout directly.
        PlayerStoreProfile::CurrentLoadout.Weapons.Remove(key);
    }
    Shop::NewWeaponNews::Withdraw(takenOut);
}

}  // namespace

REGISTER_CLASS(StuffManager);

void StuffManager::Describe(TypeBuilder<StuffManager>& type) {
    type.State("ActivePowerUps", &ActivePowerUps);
    type.Property("CurrentHelperRagdoll", &StuffManager::CurrentHelperRagdoll);
    type.Method("Init", &StuffManager::Init);
}

Ref<StuffManager> StuffManager::Instance() {
    // Searching on demand lets others ask for the manager before Init has set the instance.
    if (!instance) {
        instance = FindInScene<StuffManager>();
    }
    return instance;
}

void StuffManager::OnDestroy() {
    // The list is static, so its entries would otherwise outlive this component.
    ActivePowerUps.clear();
}

Ref<StuffHelper> StuffManager::CurrentHelper() const {
    const Ref<PlayerManager> heroes = PlayerManager::Instance();
    // Null when there is no player manager; EquipAll then leaves the hero alone.
    return heroes ? heroes->DefaultStuffHelper() : nullptr;
}

Ref<StuffHelper> StuffManager::CurrentHelperRagdoll() const {
    // Unlike CurrentHelper, this requires that a player manager exists.
    return PlayerManager::Instance()->DefaultRagdollStuffHelper();
}

void StuffManager::Init() {
    instance = this;
    // Loading must come before EquipAll, which reads the current loadout.
    PlayerStoreProfile::LoadLoadout();
    EquipAll();
}

void StuffManager::EquipAll() {
    if (!CurrentHelper()) {
        return;
    }
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    // A copy, so that the loops below do not walk over tables that equipping may change under
    // them.
    const Shop::Loadout stored = PlayerStoreProfile::CurrentLoadout;
    for (const auto& [key, id] : stored.Weapons) {
        if (const std::optional<int> slot = Shop::Loadout::WeaponSlotFromKey(key)) {
            // An ID that is unknown or belongs to no weapon arrives as null, and EquipWeapon
            // returns at once. The last argument marks this as loading, which avoids a notice and
            // a save for each weapon.
            EquipWeapon(catalogue->GetItem(id).As<GameItemWeapon>(), *slot, true);
        }
    }
    for (const int id : stored.GetEquipedSkinIDs()) {
        EquipItem(catalogue->GetItem(id).As<GameItemSkin>(), true);
    }
    // EquipItem has already refreshed the stats after each skin; this call also covers a loadout
    // that has none.
    RefreshHeroStats();
}

void StuffManager::EquipItem(Ref<GameItem> item, bool instantly) {
    // Without an item nothing is applied or saved, but the stats are still recalculated.
    if (item) {
        Proceed(item, instantly);
        PlayerStoreProfile::SaveLoadout();
    }
    RefreshHeroStats();
}

void StuffManager::RefreshHeroStats() const {
    const Ref<Character::Player> hero = PlayerManager::Instance()->Player;
    CalculateBonusStats(hero->stats.upgradeValues);
    hero->UpdateStats(false);
}

void StuffManager::Proceed(Ref<GameItem> item, bool instantly) {
    switch (item->Type) {
        case ItemsTypes::Weapon:
            if (const auto weapon = Expect<GameItemWeapon>(item, "weapon")) {
                ProceedWeapon(weapon, instantly);
            }
            break;
        case ItemsTypes::PatronContainer:
            if (const auto ammunition = Expect<GameItemAmmo>(item, "ammo")) {
                ProceedPatronContainer(*ammunition);
            }
            break;
        case ItemsTypes::Clothes:
        // Both kinds are handled as skins, so an accessory takes the same path as clothes.
        case ItemsTypes::Accessory:
            if (const auto skin = Expect<GameItemSkin>(item, "skin")) {
                ProceedSkin(skin, instantly);
            }
            break;
        case ItemsTypes::Ability:
            if (const auto ability = Expect<GameItemAbility>(item, "ability")) {
                ProceedAbility(ability);
            }
            break;
        case ItemsTypes::Pack:
            if (const auto pack = Expect<GameItemPack>(item, "ItemPack")) {
                ProceedPack(*pack);
            }
            break;
        case ItemsTypes::Bonus:
        case ItemsTypes::Money:
            if (const auto bonus = Expect<GameItemBonus>(item, "bonus")) {
                ProceedBonus(*bonus);
            }
            break;
        case ItemsTypes::PowerUp:
            if (const auto powerUp = Expect<GameItemPowerUp>(item, "PowerUp")) {
                // With false for keepOn, using a power-up that is already active switches it off.
                ProceedPowerUp(*powerUp, false);
            }
            break;
        case ItemsTypes::Vehicle:
            if (const auto vehicle = Expect<GameItemVehicle>(item, "vehicle")) {
                ProceedVehicle(vehicle);
            }
            break;
        default:
            // None and Property have no case above and end here, with nothing applied.
            Log::Error("Unknown item type");
    }
}

bool StuffManager::CanEquipInstantly(Ref<GameItem> item, bool anySlot) const {
    switch (item->Type) {
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
        case ItemsTypes::Vehicle:
            return true;
        case ItemsTypes::Weapon:
            // With anySlot a weapon qualifies even when its slots are all taken; otherwise a free
            // slot of the type it belongs in is required. FreeSlotFor gives -1 when there is none,
            // and 0 is a valid slot.
            return anySlot ||
                   FreeSlotFor(*item.As<GameItemWeapon>(), *PlayerManager::Instance()->WeaponController) >= 0;
        default:
            return false;
    }
}

bool StuffManager::AlredyEquiped(Ref<GameItem> item) const {
    std::string key;
    return AlredyEquiped(item, key);
}

bool StuffManager::AlredyEquiped(Ref<GameItem> item, std::string& key) const {
    // The key is filled only for an item found in the loadout's tables. For power-ups, vehicles
    // and abilities it stays empty even when the answer is true.
    key.clear();
    if (const auto powerUp = item.As<GameItemPowerUp>()) {
        return powerUp->isActive;
    }
    if (const auto vehicle = item.As<GameItemVehicle>()) {
        // The loadout does not list vehicles: one counts as equipped when the garage's main
        // respawner is set to its prefab.
        return GarageManager::Instance()->MainRespawner->ObjectPrefab == vehicle->VehiclePrefab;
    }
    if (const auto ability = item.As<GameItemAbility>()) {
        return PlayerAbilityManager::IsAbilityAdded(ability);
    }
    const Shop::Loadout& loadout = PlayerStoreProfile::CurrentLoadout;
    for (const auto* table : {&loadout.Weapons, &loadout.Skin}) {
        for (const auto& [slotKey, id] : *table) {
            if (id == item->ID) {
                // The search stops at the first match, weapons before skins. For a skin that fills
                // several slots, the key therefore names just one of them.
                key = slotKey;
                return true;
            }
        }
    }
    return false;
}

void StuffManager::ProceedWeapon(Ref<GameItemWeapon> item, bool instantly) {
    if (std::string key; AlredyEquiped(item, key)) {
        // Choosing an equipped weapon again takes it off, except when it is to be equipped
        // instantly: then it stays where it is.
        if (!instantly) {
            UnequipWeapon(key);
        }
    } else if (ShopManager::IsOpen()) {
        // With the shop open no slot is picked here; the dialog panel takes over.
        ShopManager::Instance()->OpenDialogPanel(item);
    } else if (const int slot = FreeSlotFor(*item, OwnWeapons()); slot >= 0 && CanEquipInstantly(item, false)) {
        // Reached only when both controllers have room: the default one, which supplies the slot
        // number, and the player manager's WeaponController, which CanEquipInstantly asks.
        PutInSlot(item, slot);
    }
}

bool StuffManager::WeaponSlotIsEmpty(int slot) const {
    return OwnWeapons().WeaponSlotIsEmpty(slot);
}

void StuffManager::EquipWeapon(Ref<GameItemWeapon> item, int slot, bool loading) {
    if (!item) {
        return;
    }
    if (loading) {
        // While loading, the weapon comes from the loadout itself, so there is no old slot to
        // clear, nothing to announce and nothing to save.
        OwnWeapons().EquipWeapon(item, slot);
        return;
    }
    std::string key;
    const std::optional<int> oldSlot = AlredyEquiped(item, key) ? Shop::Loadout::WeaponSlotFromKey(key) : std::nullopt;
    if (oldSlot) {
        TakeOutOfSlot(key);
    }
    // A weapon in slot 1 that is sent to slot 3 has been taken out of 1 and now goes into 3. Sent
    // to slot 1 again, it has only been taken out, so choosing its own slot unequips it. One that
    // was not equipped has no old slot, which differs from any number, and is simply put in.
    if (oldSlot != slot) {
        PutInSlot(item, slot);
    }
    PlayerStoreProfile::SaveLoadout();
    ShopManager::Instance()->UpdateInfo();
}

void StuffManager::UnequipWeapon(const std::string& key) {
    TakeOutOfSlot(key);
    ShopManager::Instance()->UpdateInfo();
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::ProceedAbility(Ref<GameItemAbility> ability) {
    if (AlredyEquiped(ability)) {
        // Choosing an ability that is already equipped takes it off, together with the skins that
        // belong to it.
        UnequipAbility(ability, true);
    } else {
        ShopManager::Instance()->OpenDialogPanel(ability);
    }
}

void StuffManager::EquipAbility(Ref<GameItemAbility> ability, int slot) {
    PlayerAbilityManager::AddAbility(ability, slot);
    for (const Ref<GameItemSkin>& skin : ability->RelatedSkins) {
        EquipSkin(skin, false);
    }
    // The refresh waits until all related skins have been handled, so it runs once for the whole
    // change.
    RefreshHeroStats();
}

void StuffManager::UnequipAbility(Ref<GameItemAbility> ability, bool withSkins) {
    PlayerAbilityManager::RemoveAbility(ability);
    if (!withSkins) {
        return;
    }
    for (const Ref<GameItemSkin>& skin : ability->RelatedSkins) {
        // A skin that another equipped ability also lists stays on. If two abilities share one,
        // removing the first keeps it and removing the second takes it off.
        if (PlayerAbilityManager::SkinCanBeRemoved(skin, ability)) {
            UnequipSkin(skin, false, false);
        }
    }
}

void StuffManager::ProceedPack(const GameItemPack& pack) const {
    for (const Ref<GameItem>& item : pack.PackedItems) {
        // The contents go through the shop's Give one by one; the pack has no further effect of
        // its own here.
        ShopManager::Instance()->Give(item, false);
    }
}

void StuffManager::ProceedBonus(const GameItemBonus& bonus) const {
    using Wallet = Character::PlayerInfoManager;
    switch (bonus.BonusType) {
        case BonusTypes::VIP:
            // A bonus can only raise the level: at level 3, a bonus of 2 changes nothing.
            if (bonus.BonusValue > Wallet::VipLevel()) {
                Wallet::SetVipLevel(bonus.BonusValue);
            }
            break;
        case BonusTypes::Money:
            Wallet::AddMoney(bonus.BonusValue);
            break;
        case BonusTypes::EXP:
            Character::LevelManager::Instance()->AddExperience(bonus.BonusValue, false);
            break;
        case BonusTypes::WeaponSlot:
            // Owning it is what unlocks the slot.
            break;
    }
}

void StuffManager::ProceedPatronContainer(const GameItemAmmo& ammunition) const {
    // Only the type of ammunition is passed on; no amount is handled here.
    Weapons::AmmoManager::Instance()->UpdateAmmo(ammunition.AmmoType);
}

void StuffManager::ProceedVehicle(Ref<GameItemVehicle> vehicle) const {
    GarageManager::Instance()->SetVehicle(vehicle);
}

void StuffManager::ProceedPowerUp(GameItemPowerUp& powerUp, bool keepOn) const {
    // With keepOn an active power-up is activated again instead of being switched off, so the call
    // never turns one off.
    if (powerUp.isActive && !keepOn) {
        powerUp.Deactivate();
    } else {
        powerUp.Activate();
    }
}

}  // namespace Game::Items
