#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Label;
class Slider;
}  // namespace Engine

namespace Game {
class MenuPanelManager;
}

namespace Game::Quests {
class AchievmentCompleteViewController;
class QwestCompleteViewController;
}  // namespace Game::Quests

namespace Game::UI {

/// The root of the game scene's interface: pausing, leaving, the screenshot key and a level's result.
/// A new game scene starts unpaused.
class UIGame final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIGame>& type);

    /// None outside the game scene.
    static Engine::Ref<UIGame> Instance() { return instance; }

    std::string ScreenshotKey = "Keypad 0";
    std::string PauseKey = "Keypad .";  ///< stops in a debugger, when one follows the game
    bool HDScreenshots = false;         ///< at twice the screen's size
    Engine::Ref<MenuPanelManager> PanelManager;
    Engine::Ref<Engine::Animator> PausePanel;

    /// Held here for the quests to find.
    Engine::Ref<Quests::AchievmentCompleteViewController> achievmentUI;
    Engine::Ref<Quests::QwestCompleteViewController> questCompleteUI;

    // For numbered levels; the city has none of these.
    Engine::Ref<Engine::Animator> LoosePanel;
    Engine::Ref<Engine::Animator> WinPanel;
    Engine::Ref<Engine::Label> Timer;
    Engine::Ref<Engine::Label> Score;
    Engine::Ref<Engine::Slider> ProgeressBar;
    Engine::Ref<Engine::Slider> HpBar;

    Engine::Signal<> OnPausePanelOpen;  ///< just before the game is paused
    Engine::Signal<> OnExitInMenu;      ///< just before the game is left for the menu

    static inline bool DrawOnGUI = true;  ///< a switch for other code; the game's own components draw whatever it says

    void Pause();

    /// Also a break for an interstitial.
    void Resume();

    /// Asks first.
    void ExitInMenu();

    /// Shows a level's result and stores it; only the first result in a scene counts.
    void Complete(bool won, int starsCount);
    void Win() { Complete(true, 2); }
    void Loose() { Complete(false, 0); }
    static bool IsCompleted() { return _isCompleted; }

    void SetProgress(float value);
    void SetHP(float value);
    void SetTime(Engine::TimeSpan time);
    void SetScore(int score);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void LeaveForMenu();

    static inline Engine::Ref<UIGame> instance;
    static inline bool _isCompleted = false;
};

}  // namespace Game::UI
