#pragma once

namespace Game::Constants {

/// The scenes that a scene loader can be pointed at. A member's name is its scene's name.
enum class Scenes { Menu, Game, PerformanceDetecting };

/// The panel that the menu opens first.
enum class MenuState { None, Levels };

}  // namespace Game::Constants
