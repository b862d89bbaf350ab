#include "game/app/UIGame.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Essentials.h"
#include "game/core/scenes/MenuPanelManager.h"
#include "game/core/utilities/GameplayUtils.h"

using namespace Engine;

namespace Game::UI {

void UIGame::Describe(TypeBuilder<UIGame>& type) {
    type.Priority(Priority::Managers);
    type.Field("ScreenshotKey", &UIGame::ScreenshotKey);
    type.Field("HDScreenshots", &UIGame::HDScreenshots);
    type.Field("PanelManager", &UIGame::PanelManager);
    type.Field("PausePanel", &UIGame::PausePanel);
    type.Method("Pause", &UIGame::Pause);
    type.Method("Resume", &UIGame::Resume);
}
REGISTER_CLASS(UIGame);

void UIGame::OnCreate() {
    GameplayUtils::ResumeGame();
    instance = this;
}

void UIGame::OnFrame() {
    if (Input::KeyDown(ScreenshotKey)) {
        GameplayUtils::PerformScreenshot(HDScreenshots ? 2 : 1);
    }
}

void UIGame::Pause() {
    OnPausePanelOpen.Emit();
    GameplayUtils::PauseGame();
}

void UIGame::Resume() {
    GameplayUtils::ResumeGame();
}

}  // namespace Game::UI
