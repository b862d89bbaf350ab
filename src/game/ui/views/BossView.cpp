/*
 * Shows a boss's icon, name and health, and shakes the holder after a hit. Setting a value below
 * full rewinds a timer to 0; each frame then reads the offset curves at the timer and advances it
 * until it reaches 1.
 */
#include "game/ui/views/BossView.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"

using namespace Engine;

namespace Game::Mission {

void BossView::Describe(TypeBuilder<BossView>& type) {
    type.Field("m_Icon", &BossView::m_Icon);
    type.Field("m_Label", &BossView::m_Label);
    type.Field("m_Slider", &BossView::m_Slider);
    type.Field("m_Holder", &BossView::m_Holder);
    type.Field("m_ShakePower", &BossView::m_ShakePower);
    type.Field("m_ShakeSpeed", &BossView::m_ShakeSpeed);
    type.Field("m_OffsetX", &BossView::m_OffsetX);
    type.Field("m_OffsetY", &BossView::m_OffsetY);
    type.State("m_TimerShake", &BossView::m_TimerShake);
    type.Method("SetSliderValue", &BossView::SetSliderValue);
}
REGISTER_CLASS(BossView);

void BossView::SetIcon(Ref<Sprite> icon) {
    m_Icon->Sprite = icon;
}

void BossView::SetLabel(const std::string& text) {
    m_Label->SetText(text);
}

void BossView::SetSliderValue(float value) {
    m_Slider->SetValue(value);
    // A full bar doesn't shake, so filling it at the start is calm. A hit during a shake starts it
    // over.
    if (value < 1.0f) {
        m_TimerShake = 0.0f;
    }
}

void BossView::OnFrame() {
    Vector3 offset;
    if (m_TimerShake < 1.0f) {
        offset = Vector3{m_OffsetX.Evaluate(m_TimerShake), m_OffsetY.Evaluate(m_TimerShake), 0.0f} * m_ShakePower;
        // At a speed of 2 a shake lasts half a second.
        m_TimerShake += Time::Delta() * m_ShakeSpeed;
    }
    // Written on every frame, so the holder returns to rest after the shake, and a position set
    // elsewhere is overwritten.
    m_Holder->SetLocalPosition(offset);
}

}  // namespace Game::Mission
