#pragma once

#include <string>

#include "engine/base/List.h"

namespace Common::Analytics {

enum class RetentionUniqueEventType { none = -1, day0, day1, week1 };

/// Tells how long after the first game the player is still here.
namespace RetentionChecker {

/// Stores the present as the date of the first game, unless one is stored.
int HoursFromFirstGame();

/// The values to send under "Retention" so many whole hours after the first game.
Engine::List<std::string> EventsAt(int hours);

}  // namespace RetentionChecker

}  // namespace Common::Analytics
