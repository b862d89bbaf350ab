#include "game/combat/slots/UIWeaponHelper.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Button.h"
#include "game/app/Manager.h"
#include "game/combat/HeroAccess.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/slots/WeaponManager.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/Weapon.h"
#include "game/services/ads/AdsUnitKeys.h"
#include "game/shop/ShopManager.h"

using namespace Engine;

namespace Game::Weapons {

namespace {

std::string CaptionOf(const WeaponSlot& slot) {
    if (slot.Available()) {
        return slot.WeaponPrefab ? slot.WeaponPrefab->Name : "";
    }
    // A tap plays a video, and its end buys the slot at its price: the caption names both, in that order, so that a
    // video badge beside a price does not leave the player to guess which of the two it costs.
    const bool costsGems = slot.BuyToUnlock->ShopVariables.gemPrice;
    return fmt::format("<color=amber><icon=smart_display></color> + {} {}",
                       costsGems ? "<color=gems><icon=diamond></color>" : "<color=money><icon=payments></color>",
                       Shop::ShopManager::SalePrice(*slot.BuyToUnlock));
}

/// Every round that the player owns for the slot's gun, in it or in reserve: a gun not in hand is loaded only as it is
/// taken up. Empty for a slot without a gun that takes rounds, so that a blow's weapon or a stamina gun shows no count.
std::string RoundsOf(const WeaponSlot& slot) {
    const Ref<RangedWeapon> gun = slot.WeaponPrefab.As<RangedWeapon>();
    if (!gun || gun->EnergyCost != 0.0f || !gun->IsFiniteAmmo || gun->AmmoType == AmmoTypes::None) {
        return "";
    }
    const Ref<JointAmmoContainer> container = AmmoManager::Instance()->GetContainer(gun->AmmoType);
    return container ? fmt::format("{} rounds", container->OwnedCount()) : "";
}

}  // namespace

void UIWeaponHelper::Describe(TypeBuilder<UIWeaponHelper>& type) {
    type.Field("RelatedSlotIndex", &UIWeaponHelper::RelatedSlotIndex);
    type.Field("Button", &UIWeaponHelper::Button);
    type.Field("ButtonIcon", &UIWeaponHelper::ButtonIcon);
    type.Field("WeaponIcon", &UIWeaponHelper::WeaponIcon);
    type.Field("bgWeapon", &UIWeaponHelper::bgWeapon);
    type.Field("WeaponName", &UIWeaponHelper::WeaponName);
    type.Field("Rounds", &UIWeaponHelper::Rounds);
    type.Field("EmptySlotIcon", &UIWeaponHelper::EmptySlotIcon);
    type.Field("objLocked", &UIWeaponHelper::objLocked);
    type.Field("objAdd", &UIWeaponHelper::objAdd);
    type.Field("objChosen", &UIWeaponHelper::objChosen);
    type.Property("SlotIsLocked", &UIWeaponHelper::SlotIsLocked);
    type.Method("UpdateImage", &UIWeaponHelper::UpdateImage);
    type.Method("OnClick", &UIWeaponHelper::OnClick);
}
REGISTER_CLASS(UIWeaponHelper);

void UIWeaponHelper::OnCreate() {
    if (!Button) {
        Button = Find<Engine::Button>();
    }
    if (!ButtonIcon) {
        ButtonIcon = Find<Picture>();
    }
}

WeaponSlot& UIWeaponHelper::RelatedSlot() const {
    return HeroWeaponController()->WeaponSet.Slots[RelatedSlotIndex];
}

bool UIWeaponHelper::SlotIsLocked() const {
    return !RelatedSlot().Available();
}

void UIWeaponHelper::UpdateImage() {
    const WeaponSlot& slot = RelatedSlot();
    const Ref<Weapon> weapon = slot.WeaponPrefab;
    const bool isLocked = SlotIsLocked();
    if (weapon) {
        WeaponIcon->Sprite = weapon->image;
    } else if (isLocked) {
        const Shop::ShopIcons& icons = Shop::ShopManager::Instance()->ShopIcons;
        WeaponIcon->Sprite = icons.LockedSlotSprite;
        bgWeapon->Sprite = icons.LockedWeaponBGSprite;
    } else {
        WeaponIcon->Sprite = EmptySlotIcon;
    }
    if (!isLocked) {
        bgWeapon->Sprite = EmptySlotIcon;
    }
    Button->Interactable = weapon || isLocked;
    objLocked->SetActive(isLocked);
    objAdd->SetActive(!isLocked && !weapon);
    objChosen->SetActive(weapon && slot.WeaponInstance == HeroWeapon());
    WeaponName->SetText(CaptionOf(slot));
    if (Rounds) {
        Rounds->SetText(RoundsOf(slot));
    }
}

void UIWeaponHelper::OnClick() {
    if (!SlotIsLocked()) {
        HeroWeaponController()->ChooseSlot(RelatedSlotIndex);
        WeaponManager::Instance()->CloseWeaponPanel();
        return;
    }
    Manager::Instance()->ShowRewardedAd(AdsUnitKeys::rewardedID(), [self = Ref<UIWeaponHelper>(this)] {
        if (self) {
            self->Unlock();
        }
    });
}

void UIWeaponHelper::Unlock() {
    Shop::ShopManager::Instance()->Buy(RelatedSlot().BuyToUnlock);
    UpdateImage();
}

}  // namespace Game::Weapons
