/*
 * Ties the pause to the component's enabled state, so each hold taken in OnEnable has its release
 * in OnDisable.
 */
#include "game/app/panels/PausedScreen.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::UI {

REGISTER_CLASS(PausedScreen);

void PausedScreen::Describe(TypeBuilder<PausedScreen>& type) {
    type.Inherits<PausingView>();
}

void PausedScreen::OnEnable() {
    HoldPause();
}

void PausedScreen::OnDisable() {
    ReleasePause();
}

}  // namespace Game::UI
