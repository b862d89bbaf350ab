/*
 * Runs a quest like any other, then shows a discounted purchase on the quest-complete panel.
 */
#include "game/quest/spontaneous/QuestForBuyItem.h"

#include "engine/scene/Essentials.h"
#include "game/app/UIGame.h"
#include "game/quest/QuestFile.h"
#include "game/quest/panels/QwestCompleteViewController.h"

using namespace Engine;

namespace Game::Quests {

void QuestForBuyItem::Describe(TypeBuilder<QuestForBuyItem>& type) {
    type.Inherits<Qwest>();
    NameForQuestFile(type);
    type.Field("buyItemReward", &QuestForBuyItem::buyItemReward);
}
REGISTER_CLASS(QuestForBuyItem);

void QuestForBuyItem::MoveToTask(Ref<BaseTask> task) {
    Qwest::MoveToTask(task);
    // A null task means that the quest has ended. The base has dealt with that by now, and the
    // offer appears only if isBuyRewardActive was set before this call.
    if (!task && buyItemReward.isBuyRewardActive) {
        const auto panel = UI::UIGame::Instance()->questCompleteUI.As<QwestCompleteViewController>();
        panel->ShowBuyItemPanel("We are offering you the following goods:", buyItemReward);
    }
}

}  // namespace Game::Quests
