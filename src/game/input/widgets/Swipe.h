#pragma once

#include "engine/math/Vector.h"

namespace Game::Inputs {

/// How a pad turns a finger's movement into a value.
enum class ControlStyle {
    Absolute,  ///< the direction from the pad's own origin to the finger
    Relative,  ///< the direction from where the finger came down
    Swipe,     ///< the direction of its last move
    Look,      ///< its last move, in longer sides of the screen
};

/// Follows one finger over a pad, in pixels.
struct Swipe {
    Engine::Vector2 onDownPosition;
    Engine::Vector2 previousTouchPos;

    void Begin(Engine::Vector2 position, ControlStyle style);
    /// Once a frame.
    Engine::Vector2 Advance(Engine::Vector2 position, ControlStyle style);
};

}  // namespace Game::Inputs
