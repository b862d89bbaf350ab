#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "game/quest/rewards/UniversalReward.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::MiniMap2 {
class MarkForMiniMap;
}  // namespace Game::MiniMap2

namespace Game::Quests {

class BaseTask;

/// A chain of tasks with a start on the map, a reward, and quests that follow it. Nothing of a running quest is saved.
class Qwest : public Engine::Object {
public:
    static void Describe(Engine::TypeBuilder<Qwest>& type);

    static constexpr int MinCharDialogLength = 2;  ///< a dialog's text must be longer to be played

    std::string Name;  ///< unique; the key under which it is recorded as completed
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0.0f;  ///< seconds; above 0 the quest has a time limit
    bool RepeatableQuest = false;
    int MMMarkId = 0;  ///< which child of the manager's list of marks is its own; -1 for none
    Engine::Ref<MiniMap2::MarkForMiniMap> MarkForMiniMap;  ///< that child, once it has been needed
    Engine::List<std::shared_ptr<BaseTask>> TasksList;     ///< it begins with the first
    std::weak_ptr<Qwest> ParentQwest;
    Engine::List<std::weak_ptr<Qwest>> QwestTree;  ///< offered when it is complete
    Engine::Vector3 StartPosition;
    float AdditionalStartPointRadius = 0.0f;  ///< the start's trigger is scaled by this + 1
    std::string StartDialog;
    std::string EndDialog;

    static void StartSelectedDialog(const std::string& dialog);

    /// Starts the quest; only the manager calls it.
    void Init();

    /// Finishes the current task and starts this one. None completes the quest.
    void MoveToTask(Engine::Ref<BaseTask> task);

    /// The same after a failure, except that none fails the quest.
    void FallBackTo(Engine::Ref<BaseTask> task);

    /// Stops its countdown, if it has one, and fails the quest.
    void Abandon();

    Engine::Ref<BaseTask> GetCurrentTask() const { return currentTask; }
    std::string GetQwestStatus() const;
    Engine::Ref<Engine::Transform> GetQwestTarget() const;
    bool IsTimeQwest() const { return TimerValue > 0.0f; }

private:
    void Complete();

    Engine::Ref<BaseTask> currentTask;
};

}  // namespace Game::Quests
