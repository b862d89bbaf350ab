/*
 * Turns a written task into a running one in two passes. `ToPo` copies a node's texts and timer
 * into a new task, and `ProceedTaskLinks` later swaps node references for tasks. The map must hold
 * the linked nodes by then, so links may point forwards, backwards or in a circle.
 */
#include "game/quest/authoring/TaskNode.h"

#include "engine/scene/Essentials.h"
#include "game/quest/tasks/BaseTask.h"

using namespace Engine;

namespace Game::Quests {

void TaskNode::Describe(TypeBuilder<TaskNode>& type) {
    type.Field("TaskText", &TaskNode::TaskText);
    type.Field("NextTask", &TaskNode::NextTask);
    type.Field("PrevTask", &TaskNode::PrevTask);
    type.Field("AdditionalTimer", &TaskNode::AdditionalTimer);
    type.Field("DialogData", &TaskNode::DialogData);
    type.Field("EndDialogData", &TaskNode::EndDialogData);
}
REGISTER_CLASS(TaskNode);

TaskNode::Task TaskNode::ToPo() const {
    Task task = NewTask();
    task->TaskText = TaskText;
    task->AdditionalTimer = AdditionalTimer;
    task->DialogData = DialogText(DialogData, "Start");
    task->EndDialogData = DialogText(EndDialogData, "End");
    return task;
}

void TaskNode::ProceedTaskLinks(BaseTask& task, const TasksByNode& tasks) const {
    task.NextTask = TaskOf(NextTask, tasks);
    task.PrevTask = TaskOf(PrevTask, tasks);
}

TaskNode::Task TaskNode::TaskOf(Ref<TaskNode> linked, const TasksByNode& tasks) const {
    if (!linked) {
        return nullptr;
    }
    if (const Task* task = tasks.Find(linked)) {
        return *task;
    }
    // The parent's name is passed last but printed first, so the message reads like
    // `Parent->A(12)-B(15)`: this node, then the linked one without a task.
    throw Error("TaskNode-Task corresponding failed {4}->{0}({1})-{2}({3}) ", GetObject().Name(), InstanceNumber(),
                linked->GetObject().Name(), linked->InstanceNumber(), GetTransform().Parent()->GetObject().Name());
}

}  // namespace Game::Quests
