#pragma once

#include "game/core/keys/Constants.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Game {

/// What one scene tells the next. Its first use also keeps the screen from going to sleep.
class MApplication {
public:
    static void Describe(Engine::TypeBuilder<MApplication>& type);

    static MApplication& instance();

    /// The level chosen in the level-selection menu; at first 1.
    static int CurrentLevel() { return instance().currentLevel; }
    static void SetCurrentLevel(int level) { instance().currentLevel = level; }

    /// The panel that the menu is to open first.
    static Constants::MenuState MenuState() { return instance().menuState; }
    static void SetMenuState(Constants::MenuState state) { instance().menuState = state; }

private:
    MApplication();

    int currentLevel = 1;
    Constants::MenuState menuState = Constants::MenuState::None;
};

}  // namespace Game
