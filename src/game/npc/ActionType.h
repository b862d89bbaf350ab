#pragma once

namespace Game::Enemy {

/// A person's temperament.
enum class ActionType {
    Coward,     ///< always runs
    Neutral,    ///< fights until badly hurt
    Agressive,  ///< fights to the end
};

}  // namespace Game::Enemy
