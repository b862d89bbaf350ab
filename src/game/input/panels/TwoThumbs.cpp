/*
 * Switches the three thumb widgets of a panel together; all three references must be set, since
 * none is checked.
 */
#include "game/input/panels/TwoThumbs.h"

#include "game/input/widgets/JoyPad.h"
#include "game/input/widgets/Joystick.h"
#include "game/input/widgets/TouchPad.h"

using namespace Engine;

namespace Game::Inputs {

void TwoThumbs::SetThumbsEnabled(bool isEnabled) const {
    AimJoystick->SetEnabled(false);
    RotatePad->SetEnabled(isEnabled);
    MoveJoystick->SetEnabled(isEnabled);
}

}  // namespace Game::Inputs
