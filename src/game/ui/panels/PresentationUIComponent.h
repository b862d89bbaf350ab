#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace Engine {
class WidgetGroup;
}

namespace Game::UI {

/// How widgets make their entrance.
class PresentationConfig final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<PresentationConfig>& type);

    enum class MoveAxis { X, Y };

    struct Configuration {
        static void Describe(Engine::TypeBuilder<Configuration>& type);

        Engine::Curve alphaCurve = Engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        float animationSpeed = 1.0f;  ///< whole entrances a second
        MoveAxis axis = MoveAxis::X;
        float deltaPosition = 0.0f;  ///< units from which it slides in
    };

    Configuration config;

    void IncreaseAnimationProgress(float& progress, float seconds) const {
        progress += seconds * config.animationSpeed;
    }
    void DecreaseAnimationProgress(float& progress, float seconds) const {
        progress -= seconds * config.animationSpeed;
    }
    float EvaluateAnimation(float progress) const { return config.alphaCurve.Evaluate(progress); }
    float DeltaPosition() const { return config.deltaPosition; }
    MoveAxis Axis() const { return config.axis; }
};

/// Fades and slides its object to its parent's centre whenever it is shown, also in a pause.
class PresentationUIComponent final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PresentationUIComponent>& type);

    Engine::Ref<Engine::WidgetGroup> m_AnimationTarget;  ///< by default the one beside it
    Engine::Ref<PresentationConfig> m_Config;

    /// Call it after enabling, which clears the delay.
    void SetActivationDelay(float seconds) { m_Delay = seconds; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    float m_AnimationProgress = 0.0f;
    float m_Delay = 0.0f;
};

}  // namespace Game::UI
