/*
 * Runs the dialogs in which the player picks a slot for an item. UpdatePanel remembers the item in
 * currItem and passes over the helpers, asking the virtual checks of the derived panel how each
 * should look. A click comes back from the helper as ProceedSlot, which equips currItem and closes
 * the dialog, or as BuySlot, which offers the locked slot for sale and, once it is bought, has the
 * dialog updated for the same item. The base versions of both do nothing, so a panel without
 * overrides ignores clicks.
 */
#include "game/shop/dialogs/ShopDialogPanel.h"

#include "engine/scene/Essentials.h"
#include "game/app/panels/UniversalYesNoPanel.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/shop/ShopManager.h"
#include "game/shop/dialogs/DialogSlotHelper.h"
#include "game/shop/items/GameItemAbility.h"
#include "game/shop/items/GameItemWeapon.h"
#include "game/shop/loadout/PlayerAbilityManager.h"
#include "game/shop/loadout/StuffManager.h"

using namespace Engine;
using namespace Game::Items;

namespace Game::Shop {

namespace {

Ref<Sprite> IconOfItem(Ref<GameItem> item) {
    return item ? item->ShopVariables.ItemIcon : nullptr;
}

}  // namespace

REGISTER_CLASS(ShopDialogPanel);

void ShopDialogPanel::Describe(TypeBuilder<ShopDialogPanel>& type) {
    type.Field("DialogPanelTypes", &ShopDialogPanel::DialogPanelTypes);
    type.Field("DialogHelpers", &ShopDialogPanel::DialogHelpers);
    type.State("currItem", &ShopDialogPanel::currItem);
    type.Method("Deinit", &ShopDialogPanel::Deinit);
}

void ShopDialogPanel::OnCreate() {
    if (DialogHelpers.empty()) {
        DialogHelpers = FindAllInChildren<DialogSlotHelper>();
    }
}

void ShopDialogPanel::UpdatePanel(Ref<GameItem> item) {
    if (item) {
        // Replaced only by a real item, so a call with none redraws the slots for the item already
        // held.
        currItem = item;
    }
    for (const Ref<DialogSlotHelper>& helper : DialogHelpers) {
        // This comes first, because it finds out whether the slot is locked.
        const bool isAvailable = CheckAvailable(*helper, currItem);
        helper->UpdateSlot(isAvailable, GetImage(*helper), CheckHighlighted(*helper, currItem));
    }
}

void ShopDialogPanel::Deinit() {
    ShopManager::Instance()->CloseDialogPanel();
}

REGISTER_CLASS(WeaponDialogPanel);

// Besides answering, this writes BuyFirst into the helper, which GetImage, UpdateSlot and OnClick
// read afterwards. With a helper or an item of another kind it returns early and leaves BuyFirst
// as it was.
bool WeaponDialogPanel::CheckAvailable(DialogSlotHelper& helper, Ref<GameItem> item) const {
    const auto* weaponHelper = dynamic_cast<DialogWeaponSlotHelper*>(&helper);
    const auto weapon = item.As<GameItemWeapon>();
    if (!weaponHelper || !weapon) {
        return false;
    }
    const Weapons::WeaponSlot& slot = weaponHelper->RelatedSlot();
    // Set before the types are compared, so a locked slot shows its lock even when the weapon does
    // not fit it.
    helper.BuyFirst = !slot.Available();
    return slot.WeaponSlotType == Weapons::WeaponSlotTypes::Universal ||
           slot.WeaponSlotType == Weapons::WeaponController::GetTargetSlot(weapon->Weapon);
}

Ref<Sprite> WeaponDialogPanel::GetImage(DialogSlotHelper& helper) const {
    const auto* weaponHelper = dynamic_cast<DialogWeaponSlotHelper*>(&helper);
    if (!weaponHelper) {
        return nullptr;
    }
    // The lock picture takes precedence over any weapon in the slot. The flag is the one that
    // CheckAvailable has just set.
    if (helper.BuyFirst) {
        return ShopManager::Instance()->ShopIcons.LockedSlotSprite;
    }
    const Ref<Weapons::Weapon> held = weaponHelper->RelatedSlot().WeaponPrefab;
    return held ? held->image : nullptr;
}

void WeaponDialogPanel::ProceedSlot(DialogSlotHelper& helper) {
    // Has to come before Deinit, while the dialog is still open on currItem.
    StuffManager::Instance()->EquipWeapon(currItem.As<GameItemWeapon>(), helper.SlotIndex, false);
    Deinit();
}

void WeaponDialogPanel::BuySlot(DialogSlotHelper& helper) {
    // The cast is to a reference, so a helper of another type throws std::bad_cast instead of
    // being skipped as in the checks above.
    BuyWeaponSlot(dynamic_cast<DialogWeaponSlotHelper&>(helper).RelatedSlot().BuyToUnlock);
}

void WeaponDialogPanel::BuyWeaponSlot(Ref<GameItem> key) {
    const std::string question =
        fmt::format("Do you realy want to buy {} for {} gems?", key->ShopVariables.Name, key->ShopVariables.price);
    // Both references are captured by value because the callback runs when the player agrees: key
    // outlives this call, and a change of currItem in the meantime does not alter which item the
    // dialog returns to.
    const auto buy = [key, item = currItem] {
        ShopManager::Instance()->Buy(key);
        ShopManager::Instance()->UpdateDialogPanel(item);
    };
    // The offer is displayed even when the slot cannot be bought; the result only goes along,
    // inverted, as the last argument.
    const bool canBuy = ShopManager::ItemAvailableForBuy(key) && ShopManager::EnoughMoneyToBuyItem(key);
    UI::UniversalYesNoPanel::Instance->DisplayOffer("Buy slot?", question, buy, true, {}, !canBuy);
}

REGISTER_CLASS(SkinDialogPanel);

Ref<Sprite> SkinDialogPanel::GetImage(DialogSlotHelper& helper) const {
    const auto* skinHelper = dynamic_cast<DialogSkinSlotHelper*>(&helper);
    return skinHelper ? IconOfItem(StuffManager::Instance()->ItemInSkinSlot(skinHelper->SlotType)) : nullptr;
}

REGISTER_CLASS(SuperPowerDialogPanel);

bool SuperPowerDialogPanel::CheckAvailable(DialogSlotHelper& helper, Ref<GameItem> item) const {
    const auto* powerHelper = dynamic_cast<DialogSuperpowerSlotHelper*>(&helper);
    const auto ability = item.As<GameItemAbility>();
    // An active ability fits only active slots and a passive one only passive slots. BuyFirst is
    // not touched here, so it keeps its configured value.
    return powerHelper && ability && powerHelper->Active == ability->IsActive;
}

Ref<Sprite> SuperPowerDialogPanel::GetImage(DialogSlotHelper& helper) const {
    const auto* powerHelper = dynamic_cast<DialogSuperpowerSlotHelper*>(&helper);
    if (!powerHelper) {
        return nullptr;
    }
    const auto slots = Character::PlayerAbilityManager::Slots(powerHelper->Active);
    // A negative index turns into a huge unsigned number, so the one comparison below catches both
    // ends: with 2 slots, -1 and 2 both give no picture.
    const auto index = static_cast<std::size_t>(helper.SlotIndex);
    return index < slots.size() ? IconOfItem(slots[index]) : nullptr;
}

void SuperPowerDialogPanel::ProceedSlot(DialogSlotHelper& helper) {
    StuffManager::Instance()->EquipAbility(currItem.As<GameItemAbility>(), helper.SlotIndex);
    ShopManager::Instance()->UpdateInfo();
    Deinit();
}

}  // namespace Game::Shop
