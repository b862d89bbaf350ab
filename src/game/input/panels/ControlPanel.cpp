/*
 * Holds the base of the control panels and the controller that swaps sub-panels by index. The
 * controller tracks the shown entry in `currentPanelIndex`, which must match the entry that is
 * really active.
 */
#include "game/input/panels/ControlPanel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(ControlPanel);
REGISTER_CLASS(SubPanel);
REGISTER_CLASS(SubPanelsController);

void ControlPanel::Describe(TypeBuilder<ControlPanel>& type) {
    type.Field("ControlsType", &ControlPanel::ControlsType);
}

Ref<Animator> ControlPanel::PanelAnimator() const {
    return Find<Animator>();
}

void SubPanelsController::Describe(TypeBuilder<SubPanelsController>& type) {
    type.Inherits<ControlPanel>();
    type.Field("ControlPanels", &SubPanelsController::ControlPanels);
    type.Field("IndexForFirstPanel", &SubPanelsController::IndexForFirstPanel);
    type.State("currentPanelIndex", &SubPanelsController::currentPanelIndex);
}

void SubPanelsController::OnOpen(int index) {
    // With three entries and 0 shown, index 2 hides entry 0 and shows entry 2; a second call with
    // 2, or one with 3, returns here.
    if (index == currentPanelIndex || !ControlPanels.HasIndex(index)) {
        return;
    }
    SceneObject& closing = *ControlPanels[currentPanelIndex];
    closing.SetActive(false);
    // An entry may be a plain object without a `ControlPanel`; it is then only shown or hidden,
    // with no callback.
    if (const Ref<ControlPanel> panel = closing.Find<ControlPanel>()) {
        panel->OnClose();
    }
    SceneObject& opening = *ControlPanels[index];
    opening.SetActive(true);
    if (const Ref<ControlPanel> panel = opening.Find<ControlPanel>()) {
        panel->OnOpen();
    }
    currentPanelIndex = index;
}

}  // namespace Game::Inputs
