/*
 * Plays an entrance on a widget group whenever the component is enabled. Enabling rewinds the
 * progress, and the frames after it wait out the delay, advance the progress at the config's speed
 * and take both alpha and position from one curve value.
 */
#include "game/ui/panels/PresentationUIComponent.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/WidgetGroup.h"

using namespace Engine;

namespace Game::UI {

void PresentationConfig::Configuration::Describe(TypeBuilder<Configuration>& type) {
    type.Field("alphaCurve", &Configuration::alphaCurve);
    type.Field("animationSpeed", &Configuration::animationSpeed);
    type.Field("axis", &Configuration::axis);
    type.Field("deltaPosition", &Configuration::deltaPosition);
}

void PresentationConfig::Describe(TypeBuilder<PresentationConfig>& type) {
    type.Field("config", &PresentationConfig::config);
}
REGISTER_CLASS(PresentationConfig);

void PresentationUIComponent::Describe(TypeBuilder<PresentationUIComponent>& type) {
    type.Field("m_AnimationTarget", &PresentationUIComponent::m_AnimationTarget);
    type.Field("m_Config", &PresentationUIComponent::m_Config);
    type.Method("SetActivationDelay", &PresentationUIComponent::SetActivationDelay);
}
REGISTER_CLASS(PresentationUIComponent);

void PresentationUIComponent::OnEnable() {
    if (!m_AnimationTarget) {
        m_AnimationTarget = Find<WidgetGroup>();
    }
    m_AnimationProgress = 0.0f;
    m_Delay = 0.0f;
    // Transparent at once, so that the group does not show at its old alpha before the first frame
    // is handled.
    m_AnimationTarget->SetAlpha(0.0f);
}

void PresentationUIComponent::OnFrame() {
    if (m_Delay > 0.0f) {
        m_Delay -= Time::UnscaledDelta();
        m_AnimationTarget->SetAlpha(0.0f);
        return;
    }
    // Tested before the step, so the frame that carries the progress past 1 still applies the
    // curve's end; after that the position is left alone.
    if (m_AnimationProgress > 1.0f) {
        return;
    }
    m_Config->IncreaseAnimationProgress(m_AnimationProgress, Time::UnscaledDelta());
    const float presence = m_Config->EvaluateAnimation(m_AnimationProgress);
    m_AnimationTarget->SetAlpha(presence);
    const Vector3 direction = m_Config->Axis() == PresentationConfig::MoveAxis::X ? Vector3::Right : Vector3::Up;
    // With a deltaPosition of 100 and a presence of 0.25 the object stands 75 units along the
    // axis, and at a presence of 1 it is at its local origin.
    GetTransform().SetLocalPosition(direction * ((1.0f - presence) * m_Config->DeltaPosition()));
}

}  // namespace Game::UI
