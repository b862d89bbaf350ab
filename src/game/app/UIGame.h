#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Game {
class MenuPanelManager;
}

namespace Game::UI {

/// The root of the game scene's interface: pausing, resuming and the screenshot key. A new game scene starts unpaused.
class UIGame final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIGame>& type);

    /// None outside the game scene.
    static Engine::Ref<UIGame> Instance() { return instance; }

    std::string ScreenshotKey = "Keypad 0";
    bool HDScreenshots = false;  ///< at twice the screen's size
    Engine::Ref<MenuPanelManager> PanelManager;
    Engine::Ref<Engine::Animator> PausePanel;

    Engine::Signal<> OnPausePanelOpen;  ///< just before the game is paused
    Engine::Signal<> OnExitInMenu;      ///< just before the game is left for the menu

    void Pause();
    void Resume();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static inline Engine::Ref<UIGame> instance;
};

}  // namespace Game::UI
