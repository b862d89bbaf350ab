/*
 * Two ways to hide widgets while their objects stay active: one obeys a caller at once, the other
 * watches a list of windows and moves its group's alpha a little each frame.
 */
#include "game/ui/panels/UIHiderComponent.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/WidgetGroup.h"

using namespace Engine;

namespace Game::UI {

void UIHiderComponent::Describe(TypeBuilder<UIHiderComponent>& type) {
    type.Field("m_CanvasGroup", &UIHiderComponent::m_CanvasGroup);
    type.Method("SetVisible", &UIHiderComponent::SetVisible);
}
REGISTER_CLASS(UIHiderComponent);

void UIHiderComponent::SetVisible(bool isVisible) {
    m_CanvasGroup->SetAlpha(isVisible ? 1.0f : 0.0f);
    m_CanvasGroup->Interactable = isVisible;
}

void UIPanelHide::Describe(TypeBuilder<UIPanelHide>& type) {
    type.Field("m_AnimationTarget", &UIPanelHide::m_AnimationTarget);
    type.Field("m_ObservObjects", &UIPanelHide::m_ObservObjects);
    type.State("hide", &UIPanelHide::hide);
}
REGISTER_CLASS(UIPanelHide);

void UIPanelHide::OnEnable() {
    if (!m_AnimationTarget) {
        m_AnimationTarget = Find<WidgetGroup>();
    }
}

void UIPanelHide::OnFrame() {
    // A full fade-out takes 1 / 5 = 0.2 seconds, a full fade-in half a second.
    constexpr float FadeOutRate = -5.0f;  // alpha a second
    constexpr float FadeInRate = 2.0f;
    m_AnimationTarget->SetAlpha(m_AnimationTarget->Alpha() + (hide ? FadeOutRate : FadeInRate) * Time::UnscaledDelta());
    m_AnimationTarget->Blocks = !hide;
    // Read after the fade, so a window that opens or closes shows its effect one frame later.
    // Empty entries are skipped, and an empty list leaves the panel visible.
    hide =
        m_ObservObjects.FindIf([](const Ref<SceneObject>& window) { return window && window->IsActive(); }) != nullptr;
}

}  // namespace Game::UI
