/*
 * Fills the corner of the buy and equip buttons with a plate when the selected item is owned and
 * no button is left there. AnyButtonShown looks at the plate's siblings, and Reading picks the
 * words from the purchase and loadout state. OnAfterFrame asks for the reading only when the
 * buttons are gone, and an empty reading hides the plate.
 */
#include "game/shop/screen/OwnedItemPlate.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "game/shop/ShopManager.h"
#include "game/shop/loadout/StuffManager.h"
#include "game/shop/screen/ShopElements.h"

using namespace Engine;

namespace Game::Shop {

void OwnedItemPlate::Describe(TypeBuilder<OwnedItemPlate>& type) {
    type.Field("Plate", &OwnedItemPlate::Plate);
    type.Field("Text", &OwnedItemPlate::Text);
    type.Field("OwnedText", &OwnedItemPlate::OwnedText);
    type.Field("EquippedText", &OwnedItemPlate::EquippedText);
    type.Field("VehicleText", &OwnedItemPlate::VehicleText);
    type.Method("Reading", &OwnedItemPlate::Reading);
}
REGISTER_CLASS(OwnedItemPlate);

std::string OwnedItemPlate::Reading() const {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop || !shop->CurrentSelectedItem) {
        return "";
    }
    const ShopManager::Item item = shop->CurrentSelectedItem->GameItem;
    if (!ShopManager::BoughtAlredy(item)) {
        return "";
    }
    const Ref<Items::StuffManager> loadout = Items::StuffManager::Instance();
    // A bought item reads as merely owned when it is in no slot, and also when there is no loadout
    // to ask.
    if (!loadout || !loadout->AlredyEquiped(item)) {
        return OwnedText;
    }
    // An equipped vehicle has its own words; the other equipped types share one text.
    return item->Type == Items::ItemsTypes::Vehicle ? VehicleText : EquippedText;
}

bool OwnedItemPlate::AnyButtonShown() const {
    for (const Ref<Transform>& child : GetTransform().Children()) {
        // The plate is a child of the same column and must be left out. Counted as a button, it
        // would hide itself on the frame after it appeared, come back on the next, and go on
        // flickering.
        if (&child->GetObject() != Plate.Get() && child->GetObject().IsSwitchedOn()) {
            return true;
        }
    }
    return false;
}

void OwnedItemPlate::OnAfterFrame() {
    // After the frame's selections and purchases, so that the corner never shows a frame of the old state.
    const std::string reading = AnyButtonShown() ? "" : Reading();
    if (!reading.empty()) {
        Text->SetText(reading);
    }
    Plate->SetActive(!reading.empty());
}

}  // namespace Game::Shop
