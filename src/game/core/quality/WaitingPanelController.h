#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Shows a notice around a change that may stall the game for a moment.
class WaitingPanelController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WaitingPanelController>& type);

    /// None in a scene without one.
    static Engine::Ref<WaitingPanelController> Instance() { return instance; }

    Engine::Ref<Engine::SceneObject> PanelWaiting;

    /// Shows the panel, makes the change after 2 real seconds, and hides the panel a second later.
    /// A change that is still waiting is dropped.
    void StartWaiting(std::function<void()> change);

protected:
    void OnCreate() override { instance = this; }

private:
    Engine::Routine Waiting(std::function<void()> change);

    static inline Engine::Ref<WaitingPanelController> instance;
};

}  // namespace Game
