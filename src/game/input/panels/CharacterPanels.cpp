/*
 * Ties the thumb widgets to the reflection of the on-foot, flying and sub-panel variants; their
 * opening and closing is in the header.
 */
#include "game/input/panels/CharacterPanels.h"

#include "engine/reflection/Describe.h"
#include "game/input/widgets/JoyPad.h"
#include "game/input/widgets/Joystick.h"
#include "game/input/widgets/TouchPad.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(CharacterControlPanel);
REGISTER_CLASS(CharacterFlyControlPanel);
REGISTER_CLASS(SubCharacterPanel);

void CharacterControlPanel::Describe(TypeBuilder<CharacterControlPanel>& type) {
    type.Inherits<ControlPanel>();
    // `TwoThumbs` is a plain struct outside the component chain, so `Inherits` does not cover its
    // fields.
    DescribeThumbs(type);
}

void SubCharacterPanel::Describe(TypeBuilder<SubCharacterPanel>& type) {
    type.Inherits<SubPanel>();
    DescribeThumbs(type);
}

}  // namespace Game::Inputs
