#pragma once

#include "engine/math/Vector.h"

namespace Game::Vector3Extension {

/// Where a value that lies exactly half way goes.
enum class TieRule { ToEven, AwayFromZero };

/// Whether the *squared* distance is at most `precision`: 1e-4 accepts points a centimetre apart.
bool Compare(Engine::Vector3 a, Engine::Vector3 b, double precision);

bool InsideCircle(Engine::Vector3 a, Engine::Vector3 b, float radius);

/// Each component rounded to a number of decimals.
Engine::Vector3 Round(Engine::Vector3 vector, int digits, TieRule ties = TieRule::ToEven);
Engine::Vector2 Round(Engine::Vector2 vector, int digits, TieRule ties = TieRule::ToEven);

}  // namespace Game::Vector3Extension
