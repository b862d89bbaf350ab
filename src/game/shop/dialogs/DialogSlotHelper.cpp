/*
 * Draws the button of one slot in a slot dialog and passes clicks on it to the dialog's panel. The
 * panel drives the exchange: it decides whether the slot suits the item, then calls UpdateSlot
 * with the verdict and a picture. BuyFirst links the two sides, as WeaponDialogPanel writes it
 * while checking, UpdateSlot shows it as the lock, and OnClick reads it to choose between buying
 * the slot and filling it.
 */
#include "game/shop/dialogs/DialogSlotHelper.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Button.h"
#include "game/character/player/PlayerManager.h"
#include "game/combat/slots/WeaponController.h"
#include "game/shop/dialogs/ShopDialogPanel.h"

using namespace Engine;

namespace Game::Shop {

REGISTER_CLASS(DialogSlotHelper);

void DialogSlotHelper::Describe(TypeBuilder<DialogSlotHelper>& type) {
    type.Field("DialogPanel", &DialogSlotHelper::DialogPanel);
    type.Field("BuyFirst", &DialogSlotHelper::BuyFirst);
    type.Field("SlotIndex", &DialogSlotHelper::SlotIndex);
    type.Field("Button", &DialogSlotHelper::Button);
    type.Field("ButtonIcon", &DialogSlotHelper::ButtonIcon);
    type.Field("ItemIcon", &DialogSlotHelper::ItemIcon);
    type.Field("bgItemIcon", &DialogSlotHelper::bgItemIcon);
    type.Field("AvailavleColor", &DialogSlotHelper::AvailavleColor);
    type.Field("NotAvailavleColor", &DialogSlotHelper::NotAvailavleColor);
    type.Field("HighlightedColor", &DialogSlotHelper::HighlightedColor);
    type.Field("objAdd", &DialogSlotHelper::objAdd);
    type.Field("objLocked", &DialogSlotHelper::objLocked);
    type.Method("OnClick", &DialogSlotHelper::OnClick);
}

void DialogSlotHelper::OnCreate() {
    // A reference that is already set is kept; the search runs only for an empty one.
    DialogPanel = DialogPanel ? DialogPanel : FindInParents<ShopDialogPanel>();
    Button = Button ? Button : Find<Engine::Button>();
    ButtonIcon = ButtonIcon ? ButtonIcon : Find<Picture>();
}

void DialogSlotHelper::UpdateSlot(bool isAvailable, Ref<Sprite> sprite, bool isHighlighted) {
    const Color usualColor = isAvailable ? AvailavleColor : NotAvailavleColor;
    // Suitability alone decides this, so a locked slot of the wrong type is disabled as well.
    Button->Interactable = isAvailable;
    // The highlight wins over availability, so a highlighted slot can be disabled and still not
    // look grey.
    ButtonIcon->Color = isHighlighted ? HighlightedColor : usualColor;
    bgItemIcon->SetActive(isAvailable);
    if (objAdd) {
        objAdd->SetActive(false);
    }
    // A slot that must be bought first still takes a tap, which offers it for sale, so it has to look different.
    if (objLocked) {
        objLocked->SetActive(BuyFirst);
    }
    ItemIcon->Sprite = sprite;
    // Without a sprite the whole object is hidden, so an empty slot shows no blank picture.
    ItemIcon->GetObject().SetActive(static_cast<bool>(sprite));
}

void DialogSlotHelper::OnClick() {
    if (BuyFirst) {
        DialogPanel->BuySlot(*this);
    } else {
        DialogPanel->ProceedSlot(*this);
    }
}

REGISTER_CLASS(DialogWeaponSlotHelper);

const Weapons::WeaponSlot& DialogWeaponSlotHelper::RelatedSlot() const {
    // Looked up anew on each call, so the result follows the controller's present slots; SlotIndex
    // must lie within them.
    return Character::PlayerManager::Instance()->DefaultWeaponController()->WeaponSet.Slots[SlotIndex];
}

REGISTER_CLASS(DialogSkinSlotHelper);

void DialogSkinSlotHelper::Describe(TypeBuilder<DialogSkinSlotHelper>& type) {
    type.Inherits<DialogSlotHelper>();
    type.Field("SlotType", &DialogSkinSlotHelper::SlotType);
}

REGISTER_CLASS(DialogSuperpowerSlotHelper);

void DialogSuperpowerSlotHelper::Describe(TypeBuilder<DialogSuperpowerSlotHelper>& type) {
    type.Inherits<DialogSlotHelper>();
    type.Field("Active", &DialogSuperpowerSlotHelper::Active);
}

}  // namespace Game::Shop
