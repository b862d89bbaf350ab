#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Game::UI {

/// Clicks the button beside it again and again while it is held, also in a pause.
class ButtonRepeat final : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<ButtonRepeat>& type);

    float m_repeatDelay = 1.0f;  ///< seconds from the press to the first repeat
    Engine::Curve
        m_RepeatRetriggerIntervalCurve;  ///< seconds between repeats, by the length of the frames that had one

    void OnPointerDown(const Engine::Pointer& pointer) override;
    void OnPointerUp(const Engine::Pointer&) override { m_pointerData = nullptr; }

protected:
    void OnFrame() override;

private:
    Engine::Ref<const Engine::Pointer> m_pointerData;
    double m_lastTrigger = 0.0;
    float repeatActivetime = 0.0f;
};

}  // namespace Game::UI
