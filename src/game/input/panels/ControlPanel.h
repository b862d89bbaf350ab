#pragma once

#include "engine/scene/Component.h"
#include "game/core/keys/ControlsType.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Game::Inputs {

/// One set of on-screen controls. Its object has an `Animator`, by which the panel manager shows it.
class ControlPanel : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ControlPanel>& type);

    Game::ControlsType ControlsType = Game::ControlsType::None;

    Engine::Ref<Engine::Animator> PanelAnimator() const;
    virtual void OnOpen() {}
    virtual void OnClose() {}
};

/// A panel inside another, which the manager does not list.
class SubPanel : public ControlPanel {};

/// A panel that shows one of several others. The first of them is authored active, and the rest inactive.
class SubPanelsController final : public ControlPanel {
public:
    static void Describe(Engine::TypeBuilder<SubPanelsController>& type);

    Engine::List<Engine::Ref<Engine::SceneObject>> ControlPanels;
    int IndexForFirstPanel = 0;  ///< a template's choice of first sub-panel; the scene shows the first one itself

    using ControlPanel::OnOpen;
    /// Nothing happens for the one that is shown, or for an index that has none.
    void OnOpen(int index);

private:
    int currentPanelIndex = 0;
};

}  // namespace Game::Inputs
