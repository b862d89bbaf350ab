// The descriptions of the two records through which ShopManager knows its screen.

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/shop/dialogs/ShopDialogPanel.h"
#include "game/shop/info/ShopInfoPanelManager.h"
#include "game/shop/info/ShopInfoRequirementPanel.h"
#include "game/shop/screen/ShopIcons.h"
#include "game/shop/screen/ShopLinks.h"
#include "game/shop/views/BuyButtonView.h"

using namespace Engine;

namespace Game::Shop {

// Each line ties a name in quotes to a member. The compiler does not compare the two, so renaming
// a member leaves its quoted name as it was, and a field added to the struct stays undescribed
// until it gets a line here.
void ShopLinks::Describe(TypeBuilder<ShopLinks>& type) {
    type.Field("Categories", &ShopLinks::Categories);
    type.Field("Elements", &ShopLinks::Elements);
    type.Field("InfoPanelManager", &ShopLinks::InfoPanelManager);
    type.Field("InfoRequirementPanel", &ShopLinks::InfoRequirementPanel);
    type.Field("EquipButton", &ShopLinks::EquipButton);
    type.Field("EquipButtonLabel", &ShopLinks::EquipButtonLabel);
    // This button and the ammo button have the same type, so exchanging their members would still
    // compile and only show on the screen.
    type.Field("BuySelectedItemButton", &ShopLinks::BuySelectedItemButton);
    type.Field("BuySelectedItemAmmoButton", &ShopLinks::BuySelectedItemAmmoButton);
    type.Field("DialogPanelPlaceholder", &ShopLinks::DialogPanelPlaceholder);
    // The one list among these links; the others each refer to a single object.
    type.Field("DialogPanelPrefabs", &ShopLinks::DialogPanelPrefabs);
    type.Field("Background", &ShopLinks::Background);
    type.Field("ResetVehicleButton", &ShopLinks::ResetVehicleButton);
}

// Unlike the shop's components, neither this record nor ShopLinks is registered as a class: both
// are plain structs, described so that they can be fields of another type.
void ShopIcons::Describe(TypeBuilder<ShopIcons>& type) {
    type.Field("Money", &ShopIcons::Money);
    type.Field("MoneyColor", &ShopIcons::MoneyColor);
    type.Field("Gems", &ShopIcons::Gems);
    type.Field("GemColor", &ShopIcons::GemColor);
    // These two are texts, not sprites, though they stand among the sprites.
    type.Field("Equip", &ShopIcons::Equip);
    type.Field("Unequip", &ShopIcons::Unequip);
    type.Field("LockedSlotSprite", &ShopIcons::LockedSlotSprite);
    type.Field("LockedWeaponBGSprite", &ShopIcons::LockedWeaponBGSprite);
    // The four sprites from here on share a type, as do the On and Off colours below; check each
    // name against its member when editing, since a mixed-up pair compiles.
    type.Field("iconShopWeaponCategoryOn", &ShopIcons::iconShopWeaponCategoryOn);
    type.Field("iconShopWeaponCategoryOff", &ShopIcons::iconShopWeaponCategoryOff);
    type.Field("iconShopWeaponItemOn", &ShopIcons::iconShopWeaponItemOn);
    type.Field("iconShopWeaponItemOff", &ShopIcons::iconShopWeaponItemOff);
    type.Field("ShopCategoryOn", &ShopIcons::ShopCategoryOn);
    type.Field("ShopCategoryOff", &ShopIcons::ShopCategoryOff);
    type.Field("ShopItemOn", &ShopIcons::ShopItemOn);
    // A scale, not a colour: it belongs with the item's On colour above, as ShopItemBackScaleOff
    // does with the Off colour.
    type.Field("ShopItemBackScaleOn", &ShopIcons::ShopItemBackScaleOn);
    type.Field("ShopItemOff", &ShopIcons::ShopItemOff);
    type.Field("ShopItemBackScaleOff", &ShopIcons::ShopItemBackScaleOff);
    type.Field("AvailablePriceColor", &ShopIcons::AvailablePriceColor);
    type.Field("NotAvailablePriceColor", &ShopIcons::NotAvailablePriceColor);
}

}  // namespace Game::Shop
