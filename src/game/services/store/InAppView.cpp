/*
 * Shows one store card and reports presses on it. Its owner fills it through setters, which write
 * straight to the widgets, and starts its entrance with a delay, so that cards can appear one
 * after another. A press that reaches `BuyClick`, registered here by name, goes out as the
 * `OnBuyClick` signal; the card itself makes no purchase.
 */
#include "game/services/store/InAppView.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetGroup.h"
#include "engine/ui/controls/Button.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(InAppView);

void InAppView::Describe(TypeBuilder<InAppView>& type) {
    type.Field("m_CountLabel", &InAppView::m_CountLabel);
    type.Field("m_Icon", &InAppView::m_Icon);
    type.Field("m_PriceLabel", &InAppView::m_PriceLabel);
    type.Field("m_BonusLabel", &InAppView::m_BonusLabel);
    type.Field("m_BuyButton", &InAppView::m_BuyButton);
    type.Field("m_Presenter", &InAppView::m_Presenter);
    type.Field("m_Content", &InAppView::m_Content);
    type.Field("m_ActiveWrapper", &InAppView::m_ActiveWrapper);
    type.Field("m_UnactiveWrapper", &InAppView::m_UnactiveWrapper);
    type.Method("BuyClick", &InAppView::BuyClick);
}

// Both tweens share one delay and one length, so the card fades in and grows together. With a
// delay of 0.3 it stays invisible until 0.3 s and is complete at 0.55 s. Unscaled time keeps this
// going while game time stands still.
void InAppView::SetActivationDelay(float seconds) {
    constexpr float AppearSeconds = 0.25f;
    constexpr float StartScale = 0.8f;
    m_Presenter->SetAlpha(0.0f);
    m_Content->SetLocalScale(Vector3::One * StartScale);
    Tween::Fade(*m_Presenter, 1.0f, AppearSeconds).WithDelay(seconds).Unscaled();
    Tween::Scale(*m_Content, Vector3::One, AppearSeconds).WithEase(Ease::OutBack).WithDelay(seconds).Unscaled();
}

void InAppView::SetCount(std::string text) {
    m_CountLabel->SetText(std::move(text));
}

void InAppView::SetBonusCount(std::string text) {
    m_BonusLabel->SetText(std::move(text));
}

void InAppView::SetPrice(std::string text) {
    m_PriceLabel->SetText(std::move(text));
}

void InAppView::SetActiveBonusLabel(bool isShown) {
    m_BonusLabel->GetObject().SetActive(isShown);
}

void InAppView::SetActivePriceLabel(bool isShown) {
    m_PriceLabel->GetObject().SetActive(isShown);
}

void InAppView::SetIcon(Ref<Sprite> icon) {
    m_Icon->Sprite = icon;
}

// Either wrapper may be unset, so each is checked by itself; when both are set, exactly one of
// them is switched on.
void InAppView::SetInteractable(bool canBuy) {
    m_BuyButton->Interactable = canBuy;
    if (m_ActiveWrapper) {
        m_ActiveWrapper->SetActive(canBuy);
    }
    if (m_UnactiveWrapper) {
        m_UnactiveWrapper->SetActive(!canBuy);
    }
}

}  // namespace Game
