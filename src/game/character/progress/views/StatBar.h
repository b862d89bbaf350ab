#pragma once

#include "engine/math/Color.h"
#include "game/character/progress/views/CharacterStatDisplay.h"

namespace Engine {
class Animator;
class Picture;
class Slider;
}  // namespace Engine

namespace Game::Character {

/// Shows a stat as a bar that blinks when the stat is changed.
class StatBar final : public CharacterStatDisplay {
public:
    static void Describe(Engine::TypeBuilder<StatBar>& type);

    bool DoSetColor = false;  ///< paint the slider's fill and the blink in code
    Engine::Color BarColor = Engine::Color::White;
    float fillAmountPercent = 1.0f;          ///< the slider's value for a full stat
    Engine::Ref<Engine::Picture> fillImage;  ///< a template's picture; the slider paints its own fill in `BarColor`
    Engine::Ref<Engine::Slider> slider;      ///< by default the one on this object
    bool DoBlink = true;

    /// Has the trigger "Blink", and a picture beside it. By default the first below this object.
    Engine::Ref<Engine::Animator> BlinkingAnimator;

    Engine::Ref<Engine::Slider> Slider();

    /// A hidden bar blinks when it is next shown.
    void Blink(Engine::Color color);
    void BlinkRed();
    void BlinkGreen();

    void OnChanged(float amount) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void UpdateDisplayValue() override;

private:
    void PaintFill();
    void FindBlinkingParts();

    Engine::Ref<Engine::Picture> blinkingImage;
    bool delayedBlink = false;
    float dx = 0.0f;  ///< the share that is filled
};

}  // namespace Game::Character
