/*
 * Passes on the police star count that FactionsManager works out.
 */
#include "game/ui/displays/PoliceStars.h"

#include "game/factions/FactionsManager.h"

namespace Game::UI {

int PoliceStars() {
    return Factions::FactionsManager::Instance()->PoliceStars();
}

}  // namespace Game::UI
