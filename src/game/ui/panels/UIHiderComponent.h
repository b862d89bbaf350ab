#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class WidgetGroup;
}

namespace Game::UI {

/// Hides and locks a group without switching it off.
class UIHiderComponent final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIHiderComponent>& type);

    Engine::Ref<Engine::WidgetGroup> m_CanvasGroup;

    void SetVisible(bool isVisible);
};

/// Fades a panel out for as long as any of some windows is open, also in a pause.
class UIPanelHide final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIPanelHide>& type);

    Engine::Ref<Engine::WidgetGroup> m_AnimationTarget;  ///< by default the one beside it
    Engine::List<Engine::Ref<Engine::SceneObject>> m_ObservObjects;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    bool hide = false;
};

}  // namespace Game::UI
