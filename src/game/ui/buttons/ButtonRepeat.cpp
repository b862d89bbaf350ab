/*
 * A press stores its pointer and the time, and each frame then measures unscaled time since the
 * last trigger, until the release clears the pointer.
 */
#include "game/ui/buttons/ButtonRepeat.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Button.h"

using namespace Engine;

namespace Game::UI {

void ButtonRepeat::Describe(TypeBuilder<ButtonRepeat>& type) {
    type.Field("m_repeatDelay", &ButtonRepeat::m_repeatDelay);
    type.Field("m_RepeatRetriggerIntervalCurve", &ButtonRepeat::m_RepeatRetriggerIntervalCurve);
}
REGISTER_CLASS(ButtonRepeat);

void ButtonRepeat::OnPointerDown(const Pointer& pointer) {
    m_pointerData = pointer;
    m_lastTrigger = Time::ExactUnscaledNow();
    repeatActivetime = 0.0f;
}

void ButtonRepeat::OnFrame() {
    const double now = Time::ExactUnscaledNow();
    if (!m_pointerData || now - m_lastTrigger < m_repeatDelay) {
        return;
    }
    // Dates the trigger back so that only the curve's interval remains: with a delay of 1 and an
    // interval of 0.2, it is set 0.8 seconds ago.
    m_lastTrigger = now - (m_repeatDelay - m_RepeatRetriggerIntervalCurve.Evaluate(repeatActivetime));
    repeatActivetime += Time::UnscaledDelta();
    Find<Button>()->Click();
}

}  // namespace Game::UI
