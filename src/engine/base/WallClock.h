#pragma once

#include "engine/base/DateTime.h"

/// The date and the time of day. It is the system's clock until Set replaces it with one that only Advance moves.
namespace Engine::WallClock {

DateTime Now();  ///< local time
DateTime UtcNow();
DateTime Today();  ///< local midnight

/// Stops the clock at a time, for tests and scripted runs.
void Set(DateTime time);

/// Moves the clock on, stopping it first when it still follows the system's.
void Advance(TimeSpan span);

void FollowSystemClock();

}  // namespace Engine::WallClock
