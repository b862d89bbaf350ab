#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Game::Items {
class StuffHelper;
class StuffManager;
}  // namespace Game::Items

// The components of the "Menu" scene.
namespace Game {

class LoadSceneController;
class MenuPanelManager;

/// Builds the catalogue, and dresses the menu's hero in the saved loadout.
class SceneMenu final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SceneMenu>& type);

    Engine::Ref<Items::StuffManager> stuffManager;
    Engine::Ref<Items::StuffHelper> stuffHelper;

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// Lets time run again, and opens the menu on the level list when the last scene asked for that.
class MenuPreSetter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MenuPreSetter>& type);

    Engine::Ref<Game::MenuPanelManager> MenuPanelManager;
    Engine::Ref<Engine::Animator> LevelsPanel;

protected:
    void OnCreate() override;
};

/// The reward buttons. After the day of installation it opens the daily reward by itself, once in a run.
class GameMainMenu final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameMainMenu>& type);

    void ButtonDailyReward();
    void ButtonSpin();

protected:
    void OnStart() override;
};

/// Only marks an object.
class LoadingFake final : public Engine::Component {};

namespace UI {

/// Asks before a new game and before quitting.
class UIMenu final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIMenu>& type);

    Engine::Ref<MenuPanelManager> PanelManager;
    Engine::Ref<LoadSceneController> SceneController;
    Engine::Ref<Engine::Animator> LoadingPanel;

    void StartNewGame();
    void CloseApplication();
};

}  // namespace UI

}  // namespace Game
