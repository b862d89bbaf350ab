#include "game/quest/QuestPeople.h"

#include "engine/scene/Essentials.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"

using namespace Engine;

namespace Game::Quests {

void QuestPeople::Describe(TypeBuilder<QuestPeople>&) {}
REGISTER_CLASS(QuestPeople);

void QuestPeople::OnFrame() {
    if (!GameEventManager::HasInstance()) {
        return;
    }
    const List<Ref<Qwest>>& underWay = GameEventManager::Instance()->ActiveQwests;
    for (int index = 0; index < GetTransform().ChildCount(); ++index) {
        SceneObject& cast = GetTransform().Child(index).GetObject();
        const auto isItsQuest = [&](Ref<Qwest> quest) { return quest->Name == cast.Name(); };
        const bool isUnderWay = underWay.FindIf(isItsQuest) != nullptr;
        if (cast.IsSwitchedOn() != isUnderWay) {
            cast.SetActive(isUnderWay);
        }
    }
}

}  // namespace Game::Quests
