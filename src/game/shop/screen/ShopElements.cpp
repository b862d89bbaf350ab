/*
 * Gives the shop's tabs and list entries their looks and passes taps on to ShopManager. SetUP
 * copies the icon and name from the catalogue item, which must be set before it is called. A tab
 * or entry does not change its own selected state: OnClick hands the element itself to the
 * manager. Entries also refresh their sale badge when created and their owned mark each time they
 * are enabled.
 */
#include "game/shop/screen/ShopElements.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/shop/SalesManager.h"
#include "game/shop/ShopManager.h"

using namespace Engine;

namespace Game::Shop {

REGISTER_CLASS(ShopElement);

void ShopElement::Describe(TypeBuilder<ShopElement>& type) {
    type.Field("GameItem", &ShopElement::GameItem);
    type.Field("Back", &ShopElement::Back);
    type.Field("Icon", &ShopElement::Icon);
    type.Field("Caption", &ShopElement::Caption);
    type.Method("OnClick", &ShopElement::OnClick);
}

void ShopElement::SetUP() {
    Icon->Sprite = GameItem->ShopVariables.ItemIcon;
    if (Caption) {
        Caption->SetText(GameItem->ShopVariables.Name);
    }
}

REGISTER_CLASS(ShopCategory);

void ShopCategory::Describe(TypeBuilder<ShopCategory>& type) {
    type.Inherits<ShopElement>();
    type.Field("Container", &ShopCategory::Container);
}

void ShopCategory::SetUP() {
    ShopElement::SetUP();
    // Each list starts closed, so setting up the tabs leaves none of their lists open.
    Container->SetActive(false);
}

void ShopCategory::OnClick() {
    ShopManager::Instance()->ChangeCategory(this);
}

REGISTER_CLASS(ShopItem);

void ShopItem::Describe(TypeBuilder<ShopItem>& type) {
    type.Inherits<ShopElement>();
    type.Field("SaleImage", &ShopItem::SaleImage);
    type.Field("SaleLabel", &ShopItem::SaleLabel);
    type.Field("OwnedMark", &ShopItem::OwnedMark);
}

void ShopItem::SetBack(Ref<Sprite> sprite, Vector3 scale) {
    Back->Sprite = sprite;
    Back->GetTransform().SetLocalScale(scale);
}

void ShopItem::CheckSale() {
    std::string badge;
    // GetSale also fills in the badge text. Without an item the call is skipped, the badge stays
    // empty, and the lines below clear the label and hide the image.
    const bool isOnSale = GameItem && SalesManager::Instance()->GetSale(GameItem->ID, badge) > 0;
    SaleLabel->SetText(badge);
    SaleImage->SetActive(isOnSale);
}

void ShopItem::CheckOwned() {
    if (OwnedMark && GameItem) {
        // Having bought the item is not enough: one that can be bought again gets no mark, since
        // the mark would suggest that nothing is left to buy.
        OwnedMark->SetActive(ShopManager::BoughtAlredy(GameItem) && !ShopManager::ItemAvailableForBuy(GameItem));
    }
}

void ShopItem::OnClick() {
    ShopManager::Instance()->SelectItem(this);
}

}  // namespace Game::Shop
