#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/core/keys/ControlsType.h"

namespace Game {
class MenuPanelManager;
}

namespace Game::Inputs {

class ControlPanel;

/// Shows one of the control panels below it at a time, through the `MenuPanelManager` on its object.
class ControlsPanelManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ControlsPanelManager>& type);

    /// None in a scene without one.
    static Engine::Ref<ControlsPanelManager> Instance();

    /// Throws for a type that has no panel.
    void SwitchPanel(ControlsType type);
    void SwitchSubPanel(ControlsType type, int index);

    /// The control panel that the manager opens first, through any managers in between.
    static Engine::Ref<ControlPanel> GetControlPanel(Engine::Ref<MenuPanelManager> manager);
    /// Also answers before this manager is created.
    Engine::Ref<Engine::Transform> GetControlPanel(ControlsType type);
    /// Lists the panels anew. Two of one type throw.
    void SetUpPanels();

protected:
    void OnCreate() override;

private:
    /// Unless one is open.
    void OpenFirstPanel();
    Engine::Ref<ControlPanel> PanelOf(ControlsType type) const;

    static inline Engine::Ref<ControlsPanelManager> instance;
    Engine::Ref<ControlPanel> activePanel;
    Engine::OrderedMap<ControlsType, Engine::Ref<ControlPanel>> panels;
};

}  // namespace Game::Inputs
