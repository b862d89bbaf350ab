#include "game/ui/displays/PoliceStars.h"

#include "engine/math/Scalar.h"
#include "game/factions/FactionsManager.h"
#include "game/factions/RelationManager.h"

namespace Game::UI {

int PoliceStars() {
    const float standing = Factions::FactionsManager::Instance()->GetPlayerRelationsValue(Factions::Faction::Police);
    return Engine::Math::TruncateToInt(std::abs(standing) / Factions::PlayerRelations::OneStarWeight);
}

}  // namespace Game::UI
