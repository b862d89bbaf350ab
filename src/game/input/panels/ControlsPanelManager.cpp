/*
 * Finds the control panels below its object, keeps them by type and moves between them, with
 * `MenuPanelManager` doing the showing. The first panel is opened on creation or at the first
 * switch, whichever comes first, and `activePanel` then guards against opening it twice. A switch
 * closes the old panel, shows the new one and records it as active.
 */
#include "game/input/panels/ControlsPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/base/Enumeration.h"
#include "engine/scene/Essentials.h"
#include "game/core/scenes/MenuPanelManager.h"
#include "game/input/panels/ControlPanel.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(ControlsPanelManager);

void ControlsPanelManager::Describe(TypeBuilder<ControlsPanelManager>& type) {
    type.State("activePanel", &ControlsPanelManager::activePanel);
    type.Method("SwitchPanel", &ControlsPanelManager::SwitchPanel);
    type.Method("SwitchSubPanel", &ControlsPanelManager::SwitchSubPanel);
}

Ref<ControlsPanelManager> ControlsPanelManager::Instance() {
    if (!instance) {
        // The search includes inactive objects, so the manager can be found before its own
        // `OnCreate` has set `instance`.
        instance = FindInScene<ControlsPanelManager>(Inactive::Include);
    }
    return instance;
}

void ControlsPanelManager::OnCreate() {
    instance = this;
    OpenFirstPanel();
}

void ControlsPanelManager::OpenFirstPanel() {
    if (activePanel) {
        return;
    }
    SetUpPanels();
    // Left to itself the panel manager opens it only when it starts, and would not close it at a switch before then.
    const Ref<MenuPanelManager> panelManager = Find<MenuPanelManager>();
    // Follows the same `FirstOpen` that is opened next, so `activePanel` is the panel that the
    // player really sees.
    activePanel = GetControlPanel(panelManager);
    panelManager->OpenPanel(panelManager->FirstOpen);
    activePanel->OnOpen();
}

void ControlsPanelManager::SwitchPanel(ControlsType type) {
    OpenFirstPanel();
    // Looked up before anything is closed: a type without a panel throws here and leaves the
    // active panel open.
    const Ref<ControlPanel> panel = PanelOf(type);
    if (panel == activePanel) {
        return;
    }
    activePanel->OnClose();
    Find<MenuPanelManager>()->OpenPanel(panel->PanelAnimator());
    panel->OnOpen();
    activePanel = panel;
}

void ControlsPanelManager::SwitchSubPanel(ControlsType type, int index) {
    // Comes first so that `activePanel` is the panel of this type. If it is already open, only the
    // sub-panel changes. A panel that is not a `SubPanelsController` ignores the index.
    SwitchPanel(type);
    if (const Ref<SubPanelsController> controller = activePanel.As<SubPanelsController>()) {
        controller->OnOpen(index);
    }
}

Ref<ControlPanel> ControlsPanelManager::GetControlPanel(Ref<MenuPanelManager> manager) {
    std::string lastPath = manager ? manager->GetObject().Path() : "the controls";
    // Goes down one nested manager at a time: a `FirstOpen` with a `ControlPanel` ends the search,
    // and otherwise its own `MenuPanelManager` is tried. The loop also ends at a missing manager
    // or an empty `FirstOpen`, and `lastPath` then names the last object reached for the log.
    while (manager && manager->FirstOpen) {
        if (const Ref<ControlPanel> panel = manager->FirstOpen->Find<ControlPanel>()) {
            return panel;
        }
        lastPath = manager->FirstOpen->GetObject().Path();
        manager = manager->FirstOpen->Find<MenuPanelManager>();
    }
    Log::Error("Check {} for a ControlPanel or MenuPanelManager component", lastPath);
    throw Error("Can't find ControlPanel component or MenuPanelManager");
}

Ref<Transform> ControlsPanelManager::GetControlPanel(ControlsType type) {
    SetUpPanels();
    return PanelOf(type)->GetTransform();
}

void ControlsPanelManager::SetUpPanels() {
    // Without this a second listing would meet its own entries and throw about duplicates.
    panels.clear();
    for (const Ref<ControlPanel>& panel : FindAllInChildren<ControlPanel>(Inactive::Include)) {
        // Sub-panels are reached by index through their controller, and their types need not be
        // unique, so they stay out of the map.
        if (panel.Is<SubPanel>()) {
            continue;
        }
        if (panels.Contains(panel->ControlsType)) {
            throw Error("there are two control panels of the type {}", EnumName(panel->ControlsType));
        }
        panels[panel->ControlsType] = panel;
    }
}

Ref<ControlPanel> ControlsPanelManager::PanelOf(ControlsType type) const {
    const Ref<ControlPanel>* panel = panels.Find(type);
    if (!panel) {
        throw Error("there is no control panel of the type {}", EnumName(type));
    }
    return *panel;
}

}  // namespace Game::Inputs
