#pragma once

#include "engine/scene/Component.h"

namespace Game::Quests {

class BaseTask;

/// The pooled trigger at which a task waits for the hero.
class TaskPoint : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TaskPoint>& type);

    Engine::Ref<BaseTask> Task;
};

/// To be reached on foot. The first time that the hero drives into one, he is taught to get out.
class QwestPoint final : public TaskPoint {
protected:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Reach();
};

/// To be reached in a vehicle.
class QwestVehiclePoint final : public TaskPoint {
public:
    static void Describe(Engine::TypeBuilder<QwestVehiclePoint>& type);

    Engine::Ref<Engine::Transform> Ring;  ///< optional; a look of radius 1, which is widened with the trigger

    void SetRadius(float radius);

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Game::Quests
