#include "game/ui/buttons/BackButton.h"

#include "engine/input/Input.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Button.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(BackButton);

Ref<Button> BackButton::GetButton() {
    if (!_button) {
        _button = Find<Button>();
    }
    return _button;
}

void BackButton::OnFrame() {
    if (s_Buttons.back() != this || !Input::KeyDown("Escape")) {
        return;
    }
    // A click that closes a window makes the next button the last, in time to see the same press.
    if (lastClicked && lastClicked->clickedInFrame == Time::FrameCount()) {
        return;
    }
    lastClicked = this;
    clickedInFrame = Time::FrameCount();
    GetButton()->Clicked.Emit();
}

}  // namespace Game
