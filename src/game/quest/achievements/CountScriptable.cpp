/*
 * Supplies the numbers behind the badges by reading the size of the event manager's lists at each
 * call, so nothing is cached here.
 */
#include "game/quest/achievements/CountScriptable.h"

#include "engine/reflection/Describe.h"
#include "game/quest/GameEventManager.h"

using namespace Engine;

namespace Game::Quests {

void CountScriptable::Describe(TypeBuilder<CountScriptable>& type) {
    type.Field("updateDelay", &CountScriptable::updateDelay);
}
REGISTER_CLASS(CountScriptable);

REGISTER_CLASS(AchievmentCount);

int AchievmentCount::Count() const {
    // Without a manager the count is 0, which also makes `NeedShow` false.
    return GameEventManager::HasInstance() ? GameEventManager::Instance()->activeAchievements.Count() : 0;
}

REGISTER_CLASS(QuestCount);

int QuestCount::Count() const {
    return GameEventManager::HasInstance() ? GameEventManager::Instance()->ActiveQwests.Count() : 0;
}

}  // namespace Game::Quests
