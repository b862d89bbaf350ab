/*
 * Asks a counter at intervals whether to show its count, and slides and fades a badge to match.
 * Asking sets only the target and the text; the motion towards the target runs every frame, all on
 * unscaled time.
 */
#include "game/ui/displays/SimpleCountView.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetGroup.h"
#include "game/quest/achievements/CountScriptable.h"

using namespace Engine;

namespace Game::UI {

void SimpleCountView::Describe(TypeBuilder<SimpleCountView>& type) {
    type.Field("m_Counter", &SimpleCountView::m_Counter);
    type.Field("m_CountLabel", &SimpleCountView::m_CountLabel);
    type.Field("m_CanvasGroup", &SimpleCountView::m_CanvasGroup);
    type.Field("m_ViewHolder", &SimpleCountView::m_ViewHolder);
    type.Field("m_AlphaCurve", &SimpleCountView::m_AlphaCurve);
    type.Field("m_AnimationSpeed", &SimpleCountView::m_AnimationSpeed);
    type.State("visible", &SimpleCountView::visible);
}
REGISTER_CLASS(SimpleCountView);

void SimpleCountView::OnEnable() {
    m_AnimaitonProgress = 0.0f;
    // The first question waits a full updateDelay, so the badge starts hidden each time it is
    // enabled.
    lastUpdate = Time::UnscaledNow() + m_Counter->updateDelay;
    m_CanvasGroup->SetAlpha(0.0f);
    visible = false;
}

void SimpleCountView::OnFrame() {
    constexpr float SlideUnits = 50.0f;
    if (Time::UnscaledNow() > lastUpdate) {
        lastUpdate = Time::UnscaledNow() + m_Counter->updateDelay;
        visible = m_Counter->NeedShow();
        m_CountLabel->SetText(m_Counter->GetValue());
    }
    // Moves from where it stands, so a change halfway turns the slide back without a jump. At a
    // speed of 1 a whole slide takes one second.
    m_AnimaitonProgress =
        Math::MoveTowards(m_AnimaitonProgress, visible ? 1.0f : 0.0f, m_AnimationSpeed * Time::UnscaledDelta());
    const float presence = m_AlphaCurve.Evaluate(m_AnimaitonProgress);
    m_CanvasGroup->SetAlpha(presence);
    // A presence of 0.5 leaves the badge 25 units to the right of its rest.
    m_ViewHolder->SetLocalPosition({(1.0f - presence) * SlideUnits, 0.0f, 0.0f});
}

}  // namespace Game::UI
