/*
 * Decides after each frame whether the plate over the equip button shows, and with which sentence.
 * Reading works the answer out afresh from the shop's selected item and the loadout, and an empty
 * string stands for silence. OnAfterFrame turns that answer into the label's text and the plate's
 * active state, so nothing has to tell this component that a selection, a purchase or a slot has
 * changed.
 */
#include "game/shop/screen/EquipReminder.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItem.h"
#include "game/shop/loadout/StuffManager.h"
#include "game/shop/screen/ShopElements.h"

using namespace Engine;

namespace Game::Shop {

void EquipReminder::Describe(TypeBuilder<EquipReminder>& type) {
    type.Field("Plate", &EquipReminder::Plate);
    type.Field("Text", &EquipReminder::Text);
    type.Field("WeaponText", &EquipReminder::WeaponText);
    type.Field("PowerText", &EquipReminder::PowerText);
    type.Method("Reading", &EquipReminder::Reading);
}
REGISTER_CLASS(EquipReminder);

std::string EquipReminder::Reading() const {
    const Ref<ShopManager> shop = ShopManager::Instance();
    const Ref<Items::StuffManager> loadout = Items::StuffManager::Instance();
    // Tested before the selection is read below: without a shop, a selected entry or a loadout
    // there is no item to judge, and the plate stays away.
    if (!shop || !shop->CurrentSelectedItem || !loadout) {
        return "";
    }
    const ShopManager::Item item = shop->CurrentSelectedItem->GameItem;
    // The same test as the one that shows the equip button.
    const bool awaitsSlot = ShopManager::ItemAvailableForEquip(item) && !ShopManager::ItemAvailableForBuy(item) &&
                            !loadout->AlredyEquiped(item);
    if (!awaitsSlot) {
        return "";
    }
    // Only weapons and abilities have a sentence. An item of another type that passes the test
    // above still gives an empty string, and so no plate.
    switch (item->Type) {
        case Items::ItemsTypes::Weapon:
            return WeaponText;
        case Items::ItemsTypes::Ability:
            return PowerText;
        default:
            return "";
    }
}

void EquipReminder::OnAfterFrame() {
    // After the frame's selections and purchases, as the buttons beside it.
    const std::string reading = Reading();
    // The label is left alone when there is nothing to say; hiding the plate is enough.
    if (!reading.empty()) {
        Text->SetText(reading);
    }
    Plate->SetActive(!reading.empty());
}

}  // namespace Game::Shop
