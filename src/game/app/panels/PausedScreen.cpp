#include "game/app/panels/PausedScreen.h"

#include "engine/scene/Essentials.h"
#include "game/app/UIGame.h"
#include "game/core/scenes/MenuPanelManager.h"

using namespace Engine;

namespace Game::UI {

REGISTER_CLASS(PausedScreen);

void PausedScreen::Describe(TypeBuilder<PausedScreen>& type) {
    type.Inherits<PausingView>();
    type.Method("Leave", &PausedScreen::Leave);
}

void PausedScreen::OnEnable() {
    HoldPause();
}

void PausedScreen::OnDisable() {
    ReleasePause();
}

void PausedScreen::Leave() {
    const bool isPauseMenusPause = !HoldsItsOwnPause();
    const Ref<UIGame> gameInterface = UIGame::Instance();
    // Closing this screen lets go of its own pause.
    gameInterface->PanelManager->OpenPanel(gameInterface->PanelManager->FirstOpen);
    if (isPauseMenusPause) {
        gameInterface->Resume();
    }
}

}  // namespace Game::UI
