/*
 * Declares nodes that carry the settings of simple tasks, with defaults for whatever the author
 * leaves alone, and build those tasks through `NewTask`.
 */
#pragma once

#include "game/character/WeaponNameList.h"
#include "game/quest/authoring/TaskNode.h"

namespace Game::Quests {

// The nodes of the tasks in `PlainTasks.h`.

class CounterTaskNode final : public TaskNode {
public:
    static void Describe(Engine::TypeBuilder<CounterTaskNode>& type);

    int Counts = 1;
    // Points to a node, since tasks don't exist while the quest is authored; `ProceedTaskLinks`
    // looks up the task made from it.
    Engine::Ref<TaskNode> ReturnTask;

    // Call it only after `tasks` holds the whole quest, or the target of `ReturnTask` may not be
    // in it yet.
    void ProceedTaskLinks(BaseTask& task, const TasksByNode& tasks) const override;

protected:
    Task NewTask() const override;
};

class ComboTaskNode final : public TaskNode {
public:
    static void Describe(Engine::TypeBuilder<ComboTaskNode>& type);

    bool WeaponDependent = true;
    Shop::WeaponNameList RequiredWeapon = Shop::WeaponNameList::Any;
    int RequiredComboCount = 10;

protected:
    Task NewTask() const override;
};

class BuyGameItemTaskNode final : public TaskNode {
public:
    static void Describe(Engine::TypeBuilder<BuyGameItemTaskNode>& type);

    int AddMoneyBeforeStartTask = 0;
    int ItemID = 0;
    bool InGems = false;

protected:
    Task NewTask() const override;
};

/// The hero is put where the node stands, facing its way.
class TeleportPlayerToPositionTaskNode final : public TaskNode {
protected:
    Task NewTask() const override;
};

}  // namespace Game::Quests
