#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class WidgetGroup;
}  // namespace Engine

namespace Game::Quests {
class CountScriptable;
}

namespace Game::UI {

/// A badge with a count, which slides in from the right while there is something to count. It goes on in a pause.
class SimpleCountView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SimpleCountView>& type);

    Engine::Ref<Quests::CountScriptable> m_Counter;
    Engine::Ref<Engine::Label> m_CountLabel;
    Engine::Ref<Engine::WidgetGroup> m_CanvasGroup;
    Engine::Ref<Engine::Transform> m_ViewHolder;  ///< slides; it rests at its parent's centre
    Engine::Curve m_AlphaCurve = Engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float m_AnimationSpeed = 1.0f;  ///< whole slides a second

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    float m_AnimaitonProgress = 0.0f;
    float lastUpdate = 0.0f;  ///< when the counter is next asked
    bool visible = false;
};

}  // namespace Game::UI
