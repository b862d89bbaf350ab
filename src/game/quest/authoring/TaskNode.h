#pragma once

#include <memory>

#include "engine/base/OrderedMap.h"
#include "game/quest/authoring/StoryNode.h"

namespace Game::Quests {

class BaseTask;

/// A task as it is written. Only its links decide what follows it, never the order of the nodes.
/// `BaseTask` explains the fields.
class TaskNode : public StoryNode {
public:
    static void Describe(Engine::TypeBuilder<TaskNode>& type);

    using Task = std::shared_ptr<BaseTask>;
    using TasksByNode = Engine::OrderedMap<Engine::Ref<TaskNode>, Task>;

    std::string TaskText;
    Engine::Ref<TaskNode> NextTask;
    Engine::Ref<TaskNode> PrevTask;
    float AdditionalTimer = 0.0f;
    Lines DialogData;
    Lines EndDialogData;

    /// The task, as yet without links.
    Task ToPo() const;
    virtual void ProceedTaskLinks(BaseTask& task, const TasksByNode& tasks) const;

protected:
    /// A task of the node's kind, with the fields of that kind.
    virtual Task NewTask() const = 0;

    /// None for none. Throws for a node that is not among the tasks.
    Task TaskOf(Engine::Ref<TaskNode> linked, const TasksByNode& tasks) const;
};

}  // namespace Game::Quests
