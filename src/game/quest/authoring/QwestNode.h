#pragma once

#include <memory>

#include "game/quest/authoring/StoryNode.h"
#include "game/quest/rewards/BuyItemReward.h"
#include "game/quest/rewards/UniversalReward.h"

namespace Game::Quests {

class Qwest;

/// A quest as it is written, under its object's name. Its children are its tasks, the first of which begins it, and the
/// quests that follow it. `Qwest` explains the fields.
class QwestNode : public StoryNode {
public:
    static void Describe(Engine::TypeBuilder<QwestNode>& type);

    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = true;
    float TimerValue = 0.0f;
    bool RepeatableQuest = false;
    Engine::Ref<Engine::SceneObject> MMMark;       ///< a child of the manager's list of marks, or none
    Engine::Ref<Engine::Transform> StartPosition;  ///< by default the node's own
    float AdditionalPointRadius = 0.0f;
    Lines StartDialog;
    Lines EndDialog;

    /// The quest with its tasks. Throws for a task that leads out of it.
    std::shared_ptr<Qwest> ToPo() const;

protected:
    virtual std::shared_ptr<Qwest> NewQuest() const;
};

/// A quest that ends in an offer. The running game reads this node too, to know what to draw for it.
class QuestNodeBuyItem final : public QwestNode {
public:
    static void Describe(Engine::TypeBuilder<QuestNodeBuyItem>& type);

    Quests::BuyItemReward BuyItemReward;

protected:
    std::shared_ptr<Qwest> NewQuest() const override;
};

}  // namespace Game::Quests
