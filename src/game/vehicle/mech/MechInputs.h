#pragma once

#include "engine/math/Vector.h"

namespace Game::Mech {

/// What the player asks of a mech in one step.
struct MechInputs {
    Engine::Vector2 move;  ///< x turns, y walks
    bool right90 = false;
    bool left90 = false;
    bool fire = false;
};

}  // namespace Game::Mech
