#include "game/quest/panels/QuestStatusLine.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "game/core/CoreLinks.h"
#include "game/mission/MissionManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/quest/tasks/BaseTask.h"

using namespace Engine;

namespace Game::Quests {

REGISTER_CLASS(QuestStatusLine);

namespace {

Ref<Qwest> NearestStart(const List<Ref<Qwest>>& offered, Vector3 from) {
    Ref<Qwest> nearest;
    for (const Ref<Qwest>& quest : offered) {
        if (quest && (!nearest || Vector3::Distance(quest->StartPosition, from) <
                                      Vector3::Distance(nearest->StartPosition, from))) {
            nearest = quest;
        }
    }
    return nearest;
}

std::string NextStartLine(const GameEventManager& manager) {
    // A boss mission tells its own objective.
    const Ref<Transform> hero = CoreLinks::Hero();
    if (manager.HadActiveQuest() || (manager.MissionManager && !manager.MissionManager->MissionInactive())) {
        return "";
    }
    const Ref<Qwest> next = hero ? NearestStart(manager.AvailableQwests(), hero->Position()) : nullptr;
    if (!next) {
        return "";
    }
    const int metres = Math::TruncateToInt(Vector3::Distance(next->StartPosition, hero->Position()));
    return fmt::format("<color=amber><icon=priority_high></color> Next job: {}, {} M", next->QwestTitle, metres);
}

}  // namespace

void QuestStatusLine::OnFrame() {
    const Ref<GameEventManager> manager = GameEventManager::Instance();
    const Ref<Qwest> quest = manager->MarkedQwest;
    Find<Label>()->SetText(quest ? "<color=amber><icon=flag></color> " + quest->GetCurrentTask()->TaskStatus()
                                 : NextStartLine(*manager));
}

}  // namespace Game::Quests
