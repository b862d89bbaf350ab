/*
 * Writes a stat's values into the widgets of one upgrade row, and an icon into a tab's button. The
 * setters only pass values on: the caller decides which level, text or colour to show. The value
 * label may be missing, but the other widgets are used unchecked and must be set before their
 * setters are called.
 */
#include "game/shop/upgrades/UpgradeViews.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(StatItemView);

void StatItemView::Describe(TypeBuilder<StatItemView>& type) {
    type.Field("m_Icon", &StatItemView::m_Icon);
    type.Field("m_ProgressBar", &StatItemView::m_ProgressBar);
    type.Field("m_NameLabel", &StatItemView::m_NameLabel);
    type.Field("m_PlusBackground", &StatItemView::m_PlusBackground);
    type.Field("m_RaiseButton", &StatItemView::m_RaiseButton);
    type.Field("m_ValueLabel", &StatItemView::m_ValueLabel);
}

void StatItemView::SetIcon(Ref<Sprite> icon) {
    m_Icon->Sprite = icon;
}

void StatItemView::SetName(std::string name) {
    m_NameLabel->SetText(std::move(name));
}

void StatItemView::SetColorPlus(Color color) {
    m_PlusBackground->Color = color;
}

void StatItemView::SetMaxProgress(int levels) {
    // The bar starts at 0, so with 5 levels a stat at level 2 fills two fifths and one at level 5
    // fills it all.
    m_ProgressBar->SetRange(0.0f, static_cast<float>(levels));
}

void StatItemView::SetProgress(int level) {
    m_ProgressBar->SetValue(static_cast<float>(level));
}

void StatItemView::SetActivePlus(bool isShown) {
    // Switches the picture's whole object, so its children go with it; whether the raise button
    // takes presses is set separately.
    m_PlusBackground->GetObject().SetActive(isShown);
}

void StatItemView::SetValue(std::string text) {
    // A row without this label drops the text and shows the rest as usual.
    if (m_ValueLabel) {
        m_ValueLabel->SetText(std::move(text));
    }
}

REGISTER_CLASS(StatGroupButton);

void StatGroupButton::Describe(TypeBuilder<StatGroupButton>& type) {
    type.Field("m_Icon", &StatGroupButton::m_Icon);
    type.Field("m_Button", &StatGroupButton::m_Button);
    type.Field("m_Background", &StatGroupButton::m_Background);
}

void StatGroupButton::SetIcon(Ref<Sprite> icon) {
    m_Icon->Sprite = icon;
}

}  // namespace Game::Character
