// The part of ShopManager that runs the screen.

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/core/utilities/StringsUtility.h"
#include "game/shop/ShopManager.h"
#include "game/shop/dialogs/ShopDialogPanel.h"
#include "game/shop/exchange/ExtendedExchangeController.h"
#include "game/shop/info/ShopInfoPanelManager.h"
#include "game/shop/info/ShopInfoRequirementPanel.h"
#include "game/shop/items/GameItemAmmo.h"
#include "game/shop/items/GameItemSkin.h"
#include "game/shop/items/GameItemWeapon.h"
#include "game/shop/loadout/StuffManager.h"
#include "game/shop/preview/PreviewManager.h"
#include "game/shop/screen/ShopElements.h"
#include "game/shop/views/BuyButtonView.h"
#include "game/vehicle/garage/GarageManager.h"

using namespace Engine;

namespace Game::Shop {

void ShopManager::Enable() {
    // CurrentSelectedItem survives closing, so without this the first tap on the same skin after
    // reopening would count as taking it off.
    selected = false;
    ShopOpeningEvent.Emit();
    ChangeCategory(GetFirstCategory());
}

// Unlike Enable(), keeps `selected` and the open tab. The first tab is a fallback for when none
// has been opened yet.
void ShopManager::EnableAsLeft() {
    ShopOpeningEvent.Emit();
    if (!ActiveCategory) {
        ChangeCategory(GetFirstCategory());
    }
}

void ShopManager::Disable() {
    ShopCloseningEvent.Emit();
}

// The old tab is closed before the new one is opened. When both are the same tab it therefore ends
// up open; the other order would leave its list hidden.
void ShopManager::ChangeCategory(Ref<ShopCategory> category) {
    if (ActiveCategory) {
        ActiveCategory->Container->SetActive(false);
        ActiveCategory->Back->Sprite = ShopIcons.iconShopWeaponCategoryOff;
    }
    ActiveCategory = category;
    category->Container->SetActive(true);
    category->Back->Sprite = ShopIcons.iconShopWeaponCategoryOn;
}

void ShopManager::SelectItem(Ref<ShopItem> entry) {
    // Must be compared before CurrentSelectedItem is overwritten below.
    const bool isSelectedAgain = entry == CurrentSelectedItem;
    // The old entry is reset before the new one is marked, so that an entry selected again stays
    // highlighted.
    if (CurrentSelectedItem) {
        CurrentSelectedItem->SetBack(ShopIcons.iconShopWeaponItemOff, ShopIcons.ShopItemBackScaleOff);
    }
    CurrentSelectedItem = entry;
    entry->SetBack(ShopIcons.iconShopWeaponItemOn, ShopIcons.ShopItemBackScaleOn);

    const Item item = entry->GameItem;
    item->UpdateItem();
    ShowPreview(entry, isSelectedAgain);
    // Set before UpdateInfo(), which decides from it whether to offer ammunition.
    CurrentSelectedAmmoItem = GetAmmoEntry(item);
    if (ShowDebug) {
        Log::Info("item selected {}", entry->GetObject().Name());
    }
    // Selecting a free item that is available is enough to receive it, without pressing a button.
    if (item->ShopVariables.price == 0 && ItemAvailableForBuy(item)) {
        Give(item, false);
    } else {
        UpdateInfo();
    }
}

void ShopManager::ShowPreview(Ref<ShopItem> entry, bool isSelectedAgain) {
    // Repeated taps on a skin alternate. The first tries it on and sets `selected`; the second
    // finds it set, shows the player's own outfit and clears it; the third tries the skin on
    // again. Any other kind of item is simply shown again.
    const bool showOwnOutfit = isSelectedAgain && selected && entry->GameItem.Is<Items::GameItemSkin>();
    selected = !showOwnOutfit;
    // The room is loaded in the background.
    if (const Ref<PreviewManager> room = PreviewManager::Instance()) {
        room->ShowItem(entry, showOwnOutfit);
    }
}

Ref<ShopItem> ShopManager::GetAmmoEntry(Item item) const {
    const auto weapon = item.As<Items::GameItemWeapon>();
    // A weapon that fires no ammunition has no entry to offer, so the catalogue is not searched.
    if (!weapon || weapon->Weapon->AmmoType == Weapons::AmmoTypes::None) {
        return nullptr;
    }
    return GetShopItemByType<Items::GameItemAmmo>(Items::ItemsTypes::PatronContainer, {weapon->Weapon->AmmoType});
}

void ShopManager::UpdateInfo() {
    // Hidden up front, so that it stays hidden when nothing is selected or the item is no vehicle.
    Links.ResetVehicleButton->SetActive(false);
    // The panels call this on opening and closing, which can happen before the player has selected
    // anything.
    if (!CurrentSelectedItem) {
        return;
    }
    const Item item = CurrentSelectedItem->GameItem;
    const bool isOwned = BoughtAlredy(item);
    CurrentSelectedItem->CheckOwned();
    ManageBuyButton(*Links.BuySelectedItemButton, *CurrentSelectedItem);
    // Ammunition is offered beside a gun that the player already owns; before that, just the gun
    // itself is on sale.
    if (CurrentSelectedAmmoItem && isOwned) {
        ManageBuyButton(*Links.BuySelectedItemAmmoButton, *CurrentSelectedAmmoItem);
    } else {
        Links.BuySelectedItemAmmoButton->GetObject().SetActive(false);
    }

    // An item that can still be bought shows no equip button, even if it could be equipped.
    const bool canEquip = ItemAvailableForEquip(item) && !ItemAvailableForBuy(item);
    const bool isEquipped = Items::StuffManager::Instance()->AlredyEquiped(item);
    // A vehicle has no unequip: once equipped, its equip button disappears. The reset button may
    // appear instead, provided the main respawner controls no object at the moment.
    if (item->Type == Items::ItemsTypes::Vehicle) {
        ManageEquipButton(canEquip && !isEquipped, false);
        Links.ResetVehicleButton->SetActive(isEquipped &&
                                            !GarageManager::Instance()->MainRespawner->GetControlledObject());
    } else {
        ManageEquipButton(canEquip, isEquipped);
    }
    Links.InfoPanelManager->ShowItemInfo(item);
    Links.InfoRequirementPanel->ShowItemRequirement(item, isOwned);
}

void ShopManager::ManageBuyButton(UI::BuyButtonView& button, const ShopItem& entry) const {
    const Item item = entry.GameItem;
    const bool isAvailable = ItemAvailableForBuy(item);
    button.GetObject().SetActive(isAvailable);
    // A hidden button keeps its old contents, which is harmless because everything below is set
    // again before it matters.
    if (!isAvailable) {
        return;
    }
    const Items::ShopVariables& offer = item->ShopVariables;
    // The count is shown for real stacks: an item sold singly has no "+1" on its button.
    button.SetActiveStack(offer.PerStackAmount > 1);
    button.SetStack("+" + StringsUtility::FormatNumber(offer.PerStackAmount));
    button.SetIcon(offer.ItemIcon);
    button.SetPrice(StringsUtility::FormatNumber(SalePrice(*item)));
    button.SetPriceColor(EnoughMoneyToBuyItem(item) ? ShopIcons.AvailablePriceColor : ShopIcons.NotAvailablePriceColor);
    button.SetCurrencyIcon(offer.gemPrice ? ShopIcons.Gems : ShopIcons.Money);
    button.SetCurrencyColor(offer.gemPrice ? ShopIcons.GemColor : ShopIcons.MoneyColor);
}

void ShopManager::ManageEquipButton(bool show, bool equipped) const {
    // The label names what pressing will do, not the present state.
    Links.EquipButtonLabel->SetText(equipped ? ShopIcons.Unequip : ShopIcons.Equip);
    Links.EquipButton->SetActive(show);
}

void ShopManager::ActivateGemsPanel(bool show) {
    BuyGemsPanel->SetActive(show);
    // Refreshed on closing as well as on opening, because what the player can afford or use may
    // have changed while the panel was up.
    UpdateInfo();
}

void ShopManager::ActivateVipPanel(bool show) {
    BuyVipPanel->SetActive(show);
    UpdateInfo();
}

void ShopManager::ActivateLevelPanel(bool show) {
    BuyLevelPanel->SetActive(show);
    UpdateInfo();
}

void ShopManager::ActivateMoneyPanel(bool show, Item item) {
    if (item) {
        BuyMoneyPanel->SetTargetCost(item->ShopVariables.price - Character::PlayerInfoManager::Money());
        // The callback holds this item, so a later change of selection does not alter what is
        // bought after the exchange.
        BuyMoneyPanel->SetOnExchangeEvent([shop = Ref<ShopManager>(this), item] { shop->Buy(item); });
    }
    BuyMoneyPanel->GetObject().SetActive(show);
    UpdateInfo();
}

bool ShopManager::IsChoosingSlot() {
    // CloseDialogPanel() hides the dialog but leaves currDialogPanel set, so the pointer alone
    // does not tell whether a choice is in progress.
    return instance && instance->currDialogPanel && instance->currDialogPanel->GetObject().IsActive();
}

void ShopManager::OpenDialogPanel(Item item) {
    // The first dialog that lists the item's kind is taken. If there is none, a dialog that is
    // already open is left as it is.
    const Ref<ShopDialogPanel>* dialog = Links.DialogPanelPrefabs.FindIf(
        [&](const Ref<ShopDialogPanel>& candidate) { return candidate->DialogPanelTypes.Contains(item->Type); });
    if (!dialog) {
        return;
    }
    // Has to come before currDialogPanel is replaced, since it hides the dialog that this still
    // points to. It also hides the shared placeholder, which is why that is switched on again
    // afterwards.
    CloseDialogPanel();
    currDialogPanel = *dialog;
    Links.DialogPanelPlaceholder->GetObject().SetActive(true);
    currDialogPanel->GetObject().SetActive(true);
    UpdateDialogPanel(item);
}

void ShopManager::UpdateDialogPanel(Item item) {
    if (currDialogPanel) {
        currDialogPanel->UpdatePanel(item);
    }
}

// Can be called with no dialog open: the placeholder is hidden either way.
void ShopManager::CloseDialogPanel() {
    if (currDialogPanel) {
        currDialogPanel->GetObject().SetActive(false);
    }
    Links.DialogPanelPlaceholder->GetObject().SetActive(false);
}

}  // namespace Game::Shop
