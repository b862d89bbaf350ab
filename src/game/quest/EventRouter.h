#pragma once

#include <memory>

#include "game/quest/IEvent.h"

namespace Game::Quests {

class GameEventManager;

/// Hands each event to the current tasks of the manager's active quests, and then to its active achievements.
/// A quest that starts during a delivery does not get that event; one that ends during it still does.
std::unique_ptr<IEvent> MakeEventRouter(GameEventManager& manager);

}  // namespace Game::Quests
