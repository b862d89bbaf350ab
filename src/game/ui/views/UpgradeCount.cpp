/*
 * Supplies a count read from the player's info, with `InfoType` choosing which number.
 */
#include "game/ui/views/UpgradeCount.h"

#include "engine/reflection/Describe.h"
#include "game/character/progress/PlayerInfoManager.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(UpgradeCount);

void UpgradeCount::Describe(TypeBuilder<UpgradeCount>& type) {
    type.Inherits<CountScriptable>();
    type.Field("InfoType", &UpgradeCount::InfoType);
}

int UpgradeCount::Count() const {
    // Tried again at the next call if there is no manager yet; until then the count is 0.
    if (!manager) {
        manager = PlayerInfoManager::Instance();
    }
    return manager ? manager->GetInfoValue(InfoType) : 0;
}

}  // namespace Game::Character
