/*
 * Turns authored nodes into the plain tasks of a quest: each `NewTask` makes a task of the
 * matching class and copies the node's settings into it. A link to another task can't be set at
 * that point, because the other task may not have been made yet. `CounterTaskNode` therefore
 * resolves its link later, in `ProceedTaskLinks`, from the finished map of nodes to tasks.
 */
#include "game/quest/authoring/PlainTaskNodes.h"

#include "engine/scene/Essentials.h"
#include "game/quest/tasks/PlainTasks.h"

using namespace Engine;

namespace Game::Quests {

void CounterTaskNode::Describe(TypeBuilder<CounterTaskNode>& type) {
    type.Inherits<TaskNode>();
    type.Field("Counts", &CounterTaskNode::Counts);
    type.Field("ReturnTask", &CounterTaskNode::ReturnTask);
}
REGISTER_CLASS(CounterTaskNode);

TaskNode::Task CounterTaskNode::NewTask() const {
    const auto task = std::make_shared<CounterTask>();
    task->TaskChecksCount = Counts;
    return task;
}

void CounterTaskNode::ProceedTaskLinks(BaseTask& task, const TasksByNode& tasks) const {
    TaskNode::ProceedTaskLinks(task, tasks);
    // The cast to a reference throws `std::bad_cast` for a task of another class, so `task` must
    // be one that this node's `NewTask` made.
    dynamic_cast<CounterTask&>(task).ReturnTask = TaskOf(ReturnTask, tasks);
}

void ComboTaskNode::Describe(TypeBuilder<ComboTaskNode>& type) {
    type.Inherits<TaskNode>();
    type.Field("WeaponDependent", &ComboTaskNode::WeaponDependent);
    type.Field("RequiredWeapon", &ComboTaskNode::RequiredWeapon);
    type.Field("RequiredComboCount", &ComboTaskNode::RequiredComboCount);
}
REGISTER_CLASS(ComboTaskNode);

TaskNode::Task ComboTaskNode::NewTask() const {
    const auto task = std::make_shared<ComboTask>();
    task->WeaponDependent = WeaponDependent;
    task->RequiredWeapon = RequiredWeapon;
    task->RequiredComboCount = RequiredComboCount;
    return task;
}

void BuyGameItemTaskNode::Describe(TypeBuilder<BuyGameItemTaskNode>& type) {
    type.Inherits<TaskNode>();
    type.Field("AddMoneyBeforeStartTask", &BuyGameItemTaskNode::AddMoneyBeforeStartTask);
    type.Field("ItemID", &BuyGameItemTaskNode::ItemID);
    type.Field("InGems", &BuyGameItemTaskNode::InGems);
}
REGISTER_CLASS(BuyGameItemTaskNode);

TaskNode::Task BuyGameItemTaskNode::NewTask() const {
    const auto task = std::make_shared<BuyGameItemTask>();
    task->AddMoneyBeforeStartTask = AddMoneyBeforeStartTask;
    task->ItemID = ItemID;
    task->InGems = InGems;
    return task;
}

REGISTER_CLASS(TeleportPlayerToPositionTaskNode);

TaskNode::Task TeleportPlayerToPositionTaskNode::NewTask() const {
    const auto task = std::make_shared<TeleportPlayerToPositionTask>();
    // The node's own transform is the target. It is read once, when the task is made, so moving
    // the node afterwards needs a new task to take effect.
    task->targetPosition = GetTransform().Position();
    task->targetRotarion = GetTransform().Rotation();
    return task;
}

}  // namespace Game::Quests
