/*
 * Fills in the parts of a buy button: the item's icon, the stack text, and the price with its
 * currency icon. Each setter changes one widget and leaves the others alone, so a button reused
 * for another item keeps whatever is not set again.
 */
#include "game/shop/views/BuyButtonView.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Button.h"

using namespace Engine;

namespace Game::UI {

REGISTER_CLASS(BuyButtonView);

void BuyButtonView::Describe(TypeBuilder<BuyButtonView>& type) {
    type.Field("m_Icon", &BuyButtonView::m_Icon);
    type.Field("m_CurrencyIcon", &BuyButtonView::m_CurrencyIcon);
    type.Field("m_StackLabel", &BuyButtonView::m_StackLabel);
    type.Field("m_PriceLabel", &BuyButtonView::m_PriceLabel);
    type.Field("m_Button", &BuyButtonView::m_Button);
}

void BuyButtonView::SetIcon(Ref<Sprite> icon) {
    m_Icon->Sprite = icon;
}

void BuyButtonView::SetPrice(std::string price) {
    m_PriceLabel->SetText(std::move(price));
}

void BuyButtonView::SetPriceColor(Color color) {
    // Tints the price text alone; the currency icon has a colour of its own.
    m_PriceLabel->Color = color;
}

void BuyButtonView::SetCurrencyIcon(Ref<Sprite> icon) {
    m_CurrencyIcon->Sprite = icon;
}

void BuyButtonView::SetCurrencyColor(Color color) {
    m_CurrencyIcon->Color = color;
}

void BuyButtonView::SetStack(std::string text) {
    m_StackLabel->SetText(std::move(text));
}

void BuyButtonView::SetActiveStack(bool isShown) {
    // Hides the label's object and leaves its text as it was.
    m_StackLabel->GetObject().SetActive(isShown);
}

}  // namespace Game::UI
