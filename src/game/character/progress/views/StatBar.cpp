/*
 * Turns current and max into a slider position and plays blinks through an animator. The inherited
 * SetCurrent and SlowUpdate lead to UpdateDisplayValue, which moves the slider, while OnChanged,
 * BlinkRed and BlinkGreen all end in Blink. A blink asked for while the bar is not running is kept
 * in delayedBlink until OnEnable plays it.
 */
#include "game/character/progress/views/StatBar.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(StatBar);

void StatBar::Describe(TypeBuilder<StatBar>& type) {
    type.Inherits<CharacterStatDisplay>();
    type.Field("DoSetColor", &StatBar::DoSetColor);
    type.Field("BarColor", &StatBar::BarColor);
    type.Field("fillAmountPercent", &StatBar::fillAmountPercent);
    type.Field("fillImage", &StatBar::fillImage);
    type.Field("slider", &StatBar::slider);
    type.Field("DoBlink", &StatBar::DoBlink);
    type.Field("BlinkingAnimator", &StatBar::BlinkingAnimator);
    type.State("dx", &StatBar::dx);
    type.Method("BlinkRed", &StatBar::BlinkRed);
    type.Method("BlinkGreen", &StatBar::BlinkGreen);
}

Ref<Engine::Slider> StatBar::Slider() {
    // Looked up on demand as well as in OnCreate, so a value set before creation still reaches the
    // slider.
    if (!slider) {
        slider = Find<Engine::Slider>();
    }
    return slider;
}

void StatBar::OnCreate() {
    CharacterStatDisplay::OnCreate();
    // Leaving early also leaves blinkingImage empty, which makes every later Blink return at once.
    if (!Slider()) {
        Log::Error("Can't find Slider");
        SetEnabled(false);
        return;
    }
    if (DoSetColor) {
        PaintFill();
    }
    // Also a bar that does not blink at every change may be asked to blink, as the stamina's is when it runs low.
    FindBlinkingParts();
}

void StatBar::PaintFill() {
    if (slider->Fill) {
        slider->Fill->Color = BarColor;
    } else {
        Log::Error("Can't set the color because fillRect is null");
    }
}

void StatBar::FindBlinkingParts() {
    if (!BlinkingAnimator) {
        BlinkingAnimator = FindInChildren<Animator>();
    }
    if (!BlinkingAnimator) {
        Log::Error("Can't find blinkingAnimator");
        return;
    }
    blinkingImage = BlinkingAnimator->Find<Picture>();
    if (!blinkingImage) {
        Log::Error("Can't find blinkingImage");
    }
}

void StatBar::OnEnable() {
    // The flag is cleared before Blink runs, because Blink sets it again if the bar is still not
    // running. With DoSetColor on, the postponed call has already left its colour in the picture,
    // so that colour is read back here.
    if (std::exchange(delayedBlink, false)) {
        Blink(blinkingImage->Color);
    }
}

void StatBar::UpdateDisplayValue() {
    // With max 200, current 50 and fillAmountPercent 0.5, dx is 0.25 and the slider is set to
    // 0.125.
    dx = Math::InverseLerp(0.0f, max, current);
    if (Slider()) {
        slider->SetValue(fillAmountPercent * dx);
    }
}

void StatBar::OnChanged(float) {
    if (DoBlink) {
        Blink(BarColor);
    }
}

void StatBar::Blink(Color color) {
    if (!BlinkingAnimator || !blinkingImage) {
        return;
    }
    if (DoSetColor) {
        blinkingImage->Color = color.WithAlpha(0.0f);
    }
    if (IsRunning()) {
        BlinkingAnimator->SetTrigger("Blink");
    } else {
        delayedBlink = true;
    }
}

void StatBar::BlinkRed() {
    Blink(Color::Red);
}

void StatBar::BlinkGreen() {
    Blink(Color::Green);
}

}  // namespace Game::Character
