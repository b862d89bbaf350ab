/*
 * Shows a stat as icon, name and bar. `SetValue` merely stores a target, and `OnFrame` moves the
 * slider towards it.
 */
#include "game/ui/views/StatView.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"

using namespace Engine;

namespace Game {

void StatView::Describe(TypeBuilder<StatView>& type) {
    type.Field("m_Icon", &StatView::m_Icon);
    type.Field("m_StatName", &StatView::m_StatName);
    type.Field("m_Slider", &StatView::m_Slider);
    type.Field("m_SliderFillSpeed", &StatView::m_SliderFillSpeed);
    type.State("sliderValue", &StatView::sliderValue);
}
REGISTER_CLASS(StatView);

void StatView::SetIcon(Ref<Sprite> icon) {
    m_Icon->Sprite = icon;
}

void StatView::SetName(const std::string& name) {
    m_StatName->SetText(name);
}

void StatView::SetSlider(float minimum, float maximum) {
    // `sliderValue` keeps its target, so the emptied bar sets out for it again unless `SetValue`
    // gives another.
    m_Slider->SetRange(minimum, maximum);
    m_Slider->SetValue(minimum);
}

void StatView::OnFrame() {
    // Covers a share of what remains: at speed 2 and 0.02 s a frame, 0 goes to 4 of 100, then
    // 7.84.
    m_Slider->SetValue(Math::Lerp(m_Slider->Value(), sliderValue, Time::UnscaledDelta() * m_SliderFillSpeed));
}

}  // namespace Game
