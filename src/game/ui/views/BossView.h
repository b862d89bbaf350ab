#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
class Slider;
class Sprite;
}  // namespace Engine

namespace Game::Mission {

/// A boss's health bar, which shakes at every hit.
class BossView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BossView>& type);

    Engine::Ref<Engine::Picture> m_Icon;
    Engine::Ref<Engine::Label> m_Label;
    Engine::Ref<Engine::Slider> m_Slider;
    Engine::Ref<Engine::Transform> m_Holder;  ///< shakes; it rests at its parent's centre
    float m_ShakePower = 1.0f;                ///< multiplies the offsets
    float m_ShakeSpeed = 1.0f;                ///< whole shakes a second
    Engine::Curve m_OffsetX;                  ///< units, over the shake from 0 to 1
    Engine::Curve m_OffsetY;

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void SetLabel(const std::string& text);

    /// From 0 to 1. Anything less than full shakes it.
    void SetSliderValue(float value);

protected:
    void OnEnable() override { m_TimerShake = 1.0f; }
    void OnFrame() override;

private:
    float m_TimerShake = 1.0f;
};

}  // namespace Game::Mission
