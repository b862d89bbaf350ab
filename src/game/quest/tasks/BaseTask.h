#pragma once

#include <memory>

#include "game/quest/IEvent.h"

namespace Engine {
template <class T>
class TypeBuilder;
class Transform;
}  // namespace Engine

namespace Game::Quests {

class Qwest;

/// One step of a quest. Between `TaskStart` and `Finished` it hears what happens in play, and moves its quest on.
class BaseTask : public Engine::Object, public IEvent {
public:
    static void Describe(Engine::TypeBuilder<BaseTask>& type);

    std::string TaskText;
    std::weak_ptr<BaseTask> NextTask;  ///< after success; none completes the quest
    std::weak_ptr<BaseTask> PrevTask;  ///< after failure; none fails the quest
    float AdditionalTimer = 0.0f;      ///< seconds that its start adds to a time limit
    std::string DialogData;            ///< played at its start
    std::string EndDialogData;         ///< played at its end, good or bad

    /// Whenever its quest starts.
    virtual void Init(Qwest& quest);
    virtual void TaskStart();
    virtual void Finished();
    virtual std::string TaskStatus() const { return TaskText; }
    virtual Engine::Ref<Engine::Transform> TaskTarget() const { return Target; }

    void StartDialog(const std::string& dialog) const;

    /// False while another quest's countdown runs.
    bool CanHearEvents() const;

protected:
    virtual void MoveOn();
    void FallBack();

    Engine::Ref<Engine::Transform> Target;  ///< what the arrow and the map point at
    Engine::Ref<Qwest> CurrentQwest;
};

}  // namespace Game::Quests
