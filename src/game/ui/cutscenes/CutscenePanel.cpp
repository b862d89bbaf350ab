/*
 * Shows either the cutscene panel or the HUD by having the one panel manager open the matching
 * animator, so `MenuManager` and both animators must be set in content before either method is
 * called.
 */
#include "game/ui/cutscenes/CutscenePanel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "game/core/scenes/MenuPanelManager.h"

using namespace Engine;

namespace Game {

void CutscenePanel::Describe(TypeBuilder<CutscenePanel>& type) {
    type.Field("CutsceneAnimator", &CutscenePanel::CutsceneAnimator);
    type.Field("mainAnimator", &CutscenePanel::mainAnimator);
    type.Field("MenuManager", &CutscenePanel::MenuManager);
}
REGISTER_CLASS(CutscenePanel);

void CutscenePanel::Open() {
    MenuManager->OpenPanel(CutsceneAnimator);
}

void CutscenePanel::Close() {
    MenuManager->OpenPanel(mainAnimator);
}

}  // namespace Game
