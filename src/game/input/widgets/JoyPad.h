#pragma once

#include "game/input/widgets/KnobPad.h"
#include "game/input/widgets/Swipe.h"

namespace Game::Inputs {

/// The aim pad: a moving finger works it as a pad, and a resting one as a stick whose base trails the finger.
class JoyPad final : public KnobPad {
public:
    static void Describe(Engine::TypeBuilder<JoyPad>& type);

    bool UsePad = true;
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    float JoySensitivity = 1.0f;       ///< the stick's value at full deflection
    float JoySensitivityLimit = 0.0f;  ///< the share of the range in which the stick reads 0
    float Multipler = 1.0f;            ///< scales the values of both

    void OnPointerDown(const Engine::Pointer& pressing) override;

protected:
    void OnFrame() override;

private:
    void TrailFinger(Engine::Vector2 deflection);
    float BeyondDeadZone(float deflection) const;

    Swipe swipe;
};

}  // namespace Game::Inputs
