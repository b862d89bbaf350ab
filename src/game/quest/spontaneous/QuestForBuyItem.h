#pragma once

#include "game/quest/Qwest.h"
#include "game/quest/rewards/BuyItemReward.h"

namespace Game::Quests {

/// A quest that ends in an offer, provided that its last task is one of `BuyTasks.h`.
class QuestForBuyItem final : public Qwest {
public:
    static void Describe(Engine::TypeBuilder<QuestForBuyItem>& type);

    BuyItemReward buyItemReward;

    /// As any quest's; completing the quest also shows the offer.
    void MoveToTask(Engine::Ref<BaseTask> task);
};

}  // namespace Game::Quests
