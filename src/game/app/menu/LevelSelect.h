#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/core/profile/LevelsProfile.h"

namespace Engine {
class Animator;
class Button;
class Label;
}  // namespace Engine

// Numbered levels with stars. The city has none, so no shipped scene holds these.
namespace Game {

class MenuPanelManager;

/// The stars of a won level.
class WinnerStarsController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WinnerStarsController>& type);

    Engine::List<Engine::Ref<Engine::SceneObject>> Stars;

    /// Shows the first so many, and hides none.
    void SetStarts(int starsCount);

protected:
    void OnCreate() override;
};

class LevelButtonController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LevelButtonController>& type);

    Engine::List<Engine::Ref<Engine::SceneObject>> Stars;
    Engine::Ref<Engine::Label> LevelText;
    Engine::Ref<Engine::Button> Button;

    void Init(std::function<void(int level)> levelSelected, const LevelInfo& info, int level);
    void SelectLevel() { _levelSelected(_level); }

private:
    std::function<void(int)> _levelSelected;
    int _level = 0;
    LevelInfo _levelInfo;
};

/// Makes a button for each level below itself. Level 1 is always open.
class LevelSelectManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LevelSelectManager>& type);

    Engine::Ref<Game::MenuPanelManager> MenuPanelManager;
    Engine::Ref<Engine::Animator> LoadingPanel;
    Engine::Ref<LevelButtonController> LevelButtonPrefab;  ///< optional
    int LevelsCount = 0;

    void SelectLevel(int level);

protected:
    void OnCreate() override;
};

}  // namespace Game
