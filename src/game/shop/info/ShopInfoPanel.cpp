/*
 * Writes the name and description common to the info panels and, in the default version, an icon
 * and details that fold out. For the folding, other methods only set the m_ExpandFullInfo flag;
 * OnFrame moves one progress value towards it and derives the details' alpha, their position and
 * the arrow's turn from that value, so the three stay in step.
 */
#include "game/shop/info/ShopInfoPanel.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetGroup.h"
#include "game/shop/info/PanelReveal.h"
#include "game/shop/items/GameItem.h"

using namespace Engine;

namespace Game::Shop {

REGISTER_CLASS(ShopInfoPanel);

void ShopInfoPanel::Describe(TypeBuilder<ShopInfoPanel>& type) {
    type.Field("Type", &ShopInfoPanel::Type);
    type.Field("ItemName", &ShopInfoPanel::ItemName);
    type.Field("Description", &ShopInfoPanel::Description);
}

void ShopInfoPanel::ShowInfo(Ref<Items::GameItem> item) {
    // The item is read without a test, so callers must pass one that is not null.
    ItemName->SetText(Text::ToUpper(item->ShopVariables.Name));
    Description->SetText(Text::ToUpper(item->ShopVariables.Description));
}

REGISTER_CLASS(ShopInfoPanelDefault);

void ShopInfoPanelDefault::Describe(TypeBuilder<ShopInfoPanelDefault>& type) {
    type.Inherits<ShopInfoPanel>();
    type.Field("m_ExpandFullInfo", &ShopInfoPanelDefault::m_ExpandFullInfo);
    type.Field("m_Icon", &ShopInfoPanelDefault::m_Icon);
    type.Field("m_FullInfoPanel", &ShopInfoPanelDefault::m_FullInfoPanel);
    type.Field("m_Arrow", &ShopInfoPanelDefault::m_Arrow);
    type.Field("m_ArrowRotationNormal", &ShopInfoPanelDefault::m_ArrowRotationNormal);
    type.Field("m_ArrowRotationExpanded", &ShopInfoPanelDefault::m_ArrowRotationExpanded);
    type.Field("m_SliderFillSpeed", &ShopInfoPanelDefault::m_SliderFillSpeed);
    type.Field("m_AlphaCurve", &ShopInfoPanelDefault::m_AlphaCurve);
    type.Field("m_AnimationSpeed", &ShopInfoPanelDefault::m_AnimationSpeed);
    type.Method("ShowFullInfoToggle", &ShopInfoPanelDefault::ShowFullInfoToggle);
}

void ShopInfoPanelDefault::ShowInfo(Ref<Items::GameItem> item) {
    // Changes only the goal: details left open fold away over the next frames instead of vanishing
    // at once.
    m_ExpandFullInfo = false;
    ShopInfoPanel::ShowInfo(item);
    m_Icon->Sprite = item->ShopVariables.ItemIcon;
}

void ShopInfoPanelDefault::OnEnable() {
    // Restarts from the folded state, so details from the last time do not flash up before the
    // first frame. The flag is left alone: if it is still set, the details unfold again.
    m_AnimaitonProgress = 0.0f;
    if (m_FullInfoPanel) {
        m_FullInfoPanel->SetAlpha(0.0f);
    }
}

void ShopInfoPanelDefault::OnFrame() {
    // A panel without details needs no arrow either, but one with details must have m_Arrow set as
    // well.
    if (!m_FullInfoPanel) {
        return;
    }
    m_AnimaitonProgress = StepReveal(m_AnimaitonProgress, m_ExpandFullInfo, m_AnimationSpeed);
    const float shown = m_AlphaCurve.Evaluate(m_AnimaitonProgress);
    m_FullInfoPanel->SetAlpha(shown);
    // Half shown, the details stand 25 units along x from their place and, with the default
    // rotations, the arrow has turned 90 degrees. All three coordinates are overwritten, so an
    // offset given in the scene would be lost.
    m_FullInfoPanel->GetTransform().SetLocalPosition({(1.0f - shown) * RevealDistance, 0.0f, 0.0f});
    m_Arrow->SetLocalRotation(
        Quaternion::Lerp(Quaternion::Euler(m_ArrowRotationNormal), Quaternion::Euler(m_ArrowRotationExpanded), shown));
}

}  // namespace Game::Shop
