/*
 * Builds a quest from its node and the task nodes directly below it. `ToPo` first asks the virtual
 * `NewQuest` for an object of the right class, then fills in the fields that all quests share. The
 * tasks are made in one pass and linked in a second, since a link may point to a task that comes
 * later among the children.
 */
#include "game/quest/authoring/QwestNode.h"

#include "engine/scene/Essentials.h"
#include "game/quest/authoring/TaskNode.h"
#include "game/quest/spontaneous/QuestForBuyItem.h"

using namespace Engine;

namespace Game::Quests {

namespace {

List<std::shared_ptr<BaseTask>> TasksBelow(const Transform& questNode) {
    TaskNode::TasksByNode tasksByNode;
    for (const Ref<Transform>& child : questNode.Children()) {
        // Children without a task node, such as the quests that follow this one, are passed over;
        // only direct children are looked at.
        if (const Ref<TaskNode> node = child->Find<TaskNode>()) {
            tasksByNode[node] = node->ToPo();
        }
    }
    List<std::shared_ptr<BaseTask>> tasks;
    for (const auto& [node, task] : tasksByNode) {
        // Runs in a second loop because each node finds its targets in `tasksByNode`, which must
        // be complete by now.
        node->ProceedTaskLinks(*task, tasksByNode);
        tasks.push_back(task);
    }
    return tasks;
}

}  // namespace

void QwestNode::Describe(TypeBuilder<QwestNode>& type) {
    type.Field("QwestTitle", &QwestNode::QwestTitle);
    type.Field("Rewards", &QwestNode::Rewards);
    type.Field("ShowQwestCompletePanel", &QwestNode::ShowQwestCompletePanel);
    type.Field("TimerValue", &QwestNode::TimerValue);
    type.Field("RepeatableQuest", &QwestNode::RepeatableQuest);
    type.Field("MMMark", &QwestNode::MMMark);
    type.Field("StartPosition", &QwestNode::StartPosition);
    type.Field("AdditionalPointRadius", &QwestNode::AdditionalPointRadius);
    type.Field("StartDialog", &QwestNode::StartDialog);
    type.Field("EndDialog", &QwestNode::EndDialog);
}
REGISTER_CLASS(QwestNode);

std::shared_ptr<Qwest> QwestNode::NewQuest() const {
    return std::make_shared<Qwest>();
}

std::shared_ptr<Qwest> QwestNode::ToPo() const {
    std::shared_ptr<Qwest> quest = NewQuest();
    quest->Name = GetObject().Name();
    quest->QwestTitle = QwestTitle;
    quest->Rewards = Rewards;
    quest->ShowQwestCompletePanel = ShowQwestCompletePanel;
    quest->TimerValue = TimerValue;
    quest->RepeatableQuest = RepeatableQuest;
    // The mark is stored as its place among its siblings, with -1 for none. Reordering the marks
    // therefore makes an index already written point to another one, until the quests are built
    // again.
    quest->MMMarkId = MMMark ? MMMark->GetTransform().SiblingIndex() : -1;
    quest->TasksList = TasksBelow(GetTransform());
    // The node's own position serves when no marker is set.
    quest->StartPosition = PositionOf(StartPosition);
    quest->AdditionalStartPointRadius = AdditionalPointRadius;
    quest->StartDialog = DialogText(StartDialog, "Start");
    quest->EndDialog = DialogText(EndDialog, "End");
    return quest;
}

void QuestNodeBuyItem::Describe(TypeBuilder<QuestNodeBuyItem>& type) {
    type.Inherits<QwestNode>();
    type.Field("BuyItemReward", &QuestNodeBuyItem::BuyItemReward);
}
REGISTER_CLASS(QuestNodeBuyItem);

// Sets only what is special to this class; `ToPo` fills in the rest afterwards, through the base
// pointer.
std::shared_ptr<Qwest> QuestNodeBuyItem::NewQuest() const {
    auto quest = std::make_shared<QuestForBuyItem>();
    quest->buyItemReward = BuyItemReward;
    return quest;
}

}  // namespace Game::Quests
