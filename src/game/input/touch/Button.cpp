/*
 * Turns a finger that lands in the button's area into a held state and into events for its start
 * and release. `pressed` lasts as long as the hold, or until the next touch for a toggle, while
 * `State` is worked out afresh at each update. Readers must therefore ask for the events between
 * one update and the next. A new finger is reported at once, and `Follow` takes over from the
 * following update.
 */
#include "game/input/touch/Button.h"

#include "engine/render/Texture.h"
#include "engine/scene/Essentials.h"
#include "game/input/touch/LayoutRecord.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(Button);

void Button::Describe(TypeBuilder<Button>& type) {
    type.Inherits<BaseControl>();
    type.Field("Toggle", &Button::Toggle);
    type.Field("HoldDrag", &Button::HoldDrag);
    type.Field("InvalidateOnDrag", &Button::InvalidateOnDrag);
    type.Field("HoldTimeout", &Button::HoldTimeout);
    type.Field("TextureDefault", &Button::TextureDefault);
    type.Field("TexturePressed", &Button::TexturePressed);
    type.State("State", &Button::State);
    type.State("pressed", &Button::pressed);
}

void Button::Exchange(LayoutRecord& record) {
    BaseControl::Exchange(record);
    record.Exchange("Toggle", Toggle);
    record.Exchange("HoldDrag", HoldDrag);
    record.Exchange("HoldTimeout", HoldTimeout);
    record.Exchange("InvalidateOnDrag", InvalidateOnDrag);
    record.Exchange("TextureDefault", TextureDefault);
    record.Exchange("TexturePressed", TexturePressed);
}

void Button::Init(const TouchProcessor& processor) {
    BaseControl::Init(processor);
    Side = ControlSide::Arbitrary;
}

void Button::DetectTouches() {
    State = ButtonState::None;
    for (int index = 0; index < ActiveTouchCount(); ++index) {
        // Only a finger that has just landed counts, so sliding onto the button does not press it.
        // A new finger takes over from the one held before.
        if (TouchAt(index).Status == TouchStatus::Start && StartedInside(TouchAt(index))) {
            // Always true for a plain button; a toggle flips.
            pressed = !Toggle || !pressed;
            State = ButtonState::Begin;
            TouchIndex = index;
        }
    }
    if (TouchIndex != NoTouch && State != ButtonState::Begin) {
        Follow(TouchAt(TouchIndex));
    }
}

void Button::Follow(const SimTouch& touch) {
    constexpr float SquaredDragPixels = 10.0f;
    // The limit is on the squared distance, so a slide of little more than 3 pixels cancels: (3,
    // 1) gives 10 and still holds, (3, 2) gives 13 and does not. A cancelled press reports no
    // release.
    if (InvalidateOnDrag && (touch.Position - touch.StartPosition).LengthSquared() > SquaredDragPixels) {
        pressed = false;
    } else if (touch.IsDown()) {
        State = ButtonState::Pressed;
    } else if (touch.Status == TouchStatus::End && (HoldDrag || touch.PressTime <= HoldTimeout)) {
        State = ButtonState::End;
    }
    // Whatever the outcome above, a lifted finger frees the button, and only a toggle stays
    // pressed.
    if (!touch.IsDown()) {
        TouchIndex = NoTouch;
        pressed = pressed && Toggle;
    }
}

void Button::Draw() const {
    DrawPicture(Area(), pressed ? TexturePressed : TextureDefault);
}

}  // namespace Game::Inputs
