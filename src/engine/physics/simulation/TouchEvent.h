#pragma once

#include "engine/physics/Contact.h"

namespace Engine::Physics {

enum class TouchPhase { Begin, Stay, End };

/// News of a pair of fixtures, kept until the step is over and the game may be told.
struct TouchEvent {
    TouchPhase Phase = TouchPhase::Begin;
    bool IsTrigger = false;
    Contact Touch;  ///< as the first fixture feels it; a trigger's holds only the two colliders
};

}  // namespace Engine::Physics
