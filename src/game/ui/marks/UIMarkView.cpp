/*
 * Drives a marker's icon through its picture and widget group, and gives the quest's marker a
 * colour pulse and a distance text. The derived view repaints its icon in OnFrame, so a colour set
 * on it from outside lasts only until the next one. Distances do not come from here: a caller
 * passes them in through UpdateDistanceLabel.
 */
#include "game/ui/marks/UIMarkView.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetGroup.h"

using namespace Engine;

namespace Game::GlobalComponent {

void UIMarkViewBase::Describe(TypeBuilder<UIMarkViewBase>& type) {
    type.Field("m_Image", &UIMarkViewBase::m_Image);
    type.Field("m_CanvasGroup", &UIMarkViewBase::m_CanvasGroup);
}
REGISTER_CLASS(UIMarkViewBase);

Widget& UIMarkViewBase::Rect() {
    // Looked up on first use and then kept, so later calls skip the search.
    if (!m_Rect) {
        m_Rect = Widget::Of(GetObject());
    }
    return *m_Rect;
}

Color UIMarkViewBase::IconColor() const {
    return m_Image->Color;
}

void UIMarkViewBase::SetIconColor(Color color) {
    m_Image->Color = color;
}

void UIMarkViewBase::SetIconSprite(Ref<Sprite> sprite) {
    m_Image->Sprite = sprite;
}

void UIMarkViewBase::Hide(bool isHidden) {
    // Alpha becomes exactly 0 or 1, so a partial fade set on the group elsewhere is lost here.
    m_CanvasGroup->SetAlpha(isHidden ? 0.0f : 1.0f);
}

void UIMarkView::Describe(TypeBuilder<UIMarkView>& type) {
    type.Inherits<UIMarkViewBase>();
    type.Field("m_DistanceLabel", &UIMarkView::m_DistanceLabel);
    type.Field("m_ColorA", &UIMarkView::m_ColorA);
    type.Field("m_ColorB", &UIMarkView::m_ColorB);
    type.Field("m_Curve", &UIMarkView::m_Curve);
    type.State("lastDistance", &UIMarkView::lastDistance);
}
REGISTER_CLASS(UIMarkView);

void UIMarkView::OnFrame() {
    // The time goes in unwrapped and keeps growing, so the curve itself has to repeat for the
    // pulse to go on.
    SetIconColor(Color::Lerp(m_ColorA, m_ColorB, m_Curve.Evaluate(Time::UnscaledNow())));
}

void UIMarkView::UpdateDistanceLabel(float distance) {
    // Whole metres are compared, so the text is built again only when the number changes: 12.9
    // after 12.1 is still 12.
    const int metres = Math::TruncateToInt(distance);
    if (metres != lastDistance) {
        lastDistance = metres;
        // The marker's own label is one short line, which never parts the number from its unit.
        m_DistanceLabel->SetText(fmt::format("{} M", metres));
    }
}

}  // namespace Game::GlobalComponent
