#include "game/quest/panels/QuestStatusLine.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/quest/tasks/BaseTask.h"

using namespace Engine;

namespace Game::Quests {

REGISTER_CLASS(QuestStatusLine);

void QuestStatusLine::OnFrame() {
    const Ref<Qwest> quest = GameEventManager::Instance()->MarkedQwest;
    Find<Label>()->SetText(quest ? "<color=amber><icon=flag></color> " + quest->GetCurrentTask()->TaskStatus() : "");
}

}  // namespace Game::Quests
