#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
class Slider;
class Sprite;
}  // namespace Engine

namespace Game {

/// A row that shows a stat, with a bar that eases to its value, also in a pause.
class StatView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StatView>& type);

    Engine::Ref<Engine::Picture> m_Icon;
    Engine::Ref<Engine::Label> m_StatName;
    Engine::Ref<Engine::Slider> m_Slider;
    float m_SliderFillSpeed = 2.0f;  ///< the share of the way that a second takes
    float sliderValue = 0.0f;        ///< where the bar is going

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void SetName(const std::string& name);

    /// Also empties the bar.
    void SetSlider(float minimum, float maximum);
    void SetValue(float value) { sliderValue = value; }

protected:
    void OnFrame() override;
};

}  // namespace Game
