#pragma once

#include "game/input/touch/BaseControl.h"

namespace Game::Inputs {

/// The touch kit's button, held by a finger that came down in its area.
class Button final : public BaseControl {
public:
    static void Describe(Engine::TypeBuilder<Button>& type);

    enum class ButtonState { Pressed, Begin, End, None };

    bool Toggle = false;            ///< each touch flips it, and it stays so
    bool HoldDrag = false;          ///< a long press reports its release too
    bool InvalidateOnDrag = false;  ///< a finger that slides cancels the press
    float HoldTimeout = 0.3f;       ///< seconds after which a press is long
    Engine::Ref<Engine::Texture> TextureDefault;
    Engine::Ref<Engine::Texture> TexturePressed;
    ButtonState State = ButtonState::None;

    ControlType Type() const override { return ControlType::Button; }
    void Init(const TouchProcessor& processor) override;
    void Draw() const override;
    bool IsPressed() const override { return pressed; }
    bool WasJustPressed() const override { return State == ButtonState::Begin; }
    bool WasJustReleased() const override { return State == ButtonState::End; }

protected:
    void Exchange(LayoutRecord& record) override;
    void DetectTouches() override;

private:
    void Follow(const SimTouch& touch);

    bool pressed = false;
};

}  // namespace Game::Inputs
