/*
 * Keeps one menu panel open by switching panel objects on and off. `OpenPanel` and `SwitchPanel`
 * differ in how they treat the panel that is already open and in whether the animation flag is
 * raised; both end in `ChangeTo`, which alone updates the current and previous panels.
 */
#include "game/core/scenes/MenuPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/World.h"
#include "game/core/profile/BaseProfile.h"

using namespace Engine;

namespace Game {
namespace {

// Passes over a panel whose animator has no graph or is not initialized; the flag is not set later
// on its behalf.
void SetOpenFlag(Animator& panel, bool isOpen) {
    if (panel.IsInitialized() && panel.Graph) {
        panel.SetBool(MenuPanelManager::AnimKey, isOpen);
    }
}

}  // namespace

void MenuPanelManager::Describe(TypeBuilder<MenuPanelManager>& type) {
    type.Field("FirstOpen", &MenuPanelManager::FirstOpen);
    type.State("_currentPanelAnimator", &MenuPanelManager::_currentPanelAnimator);
    type.State("PreviousPanel", &MenuPanelManager::previousPanel);
    type.Method("OpenPanel", &MenuPanelManager::OpenPanel);
    type.Method("SwitchPanel", &MenuPanelManager::SwitchPanel);
    type.Method("ResetSaves", &MenuPanelManager::ResetSaves);
    type.Method("ExitApplication", &MenuPanelManager::ExitApplication);
}
REGISTER_CLASS(MenuPanelManager);

void MenuPanelManager::OnStart() {
    // Another component may have opened a panel before this start, and that one is kept.
    if (FirstOpen && !_currentPanelAnimator) {
        OpenPanel(FirstOpen);
    }
}

void MenuPanelManager::OpenPanel(Ref<Animator> panel) {
    if (panel != _currentPanelAnimator) {
        ChangeTo(panel, true);
    }
}

// With A open, switching to A shows `FirstOpen`. If `FirstOpen` is itself the open one, it goes
// off and on again and becomes the previous panel as well.
void MenuPanelManager::SwitchPanel(Ref<Animator> panel) {
    ChangeTo(panel == _currentPanelAnimator ? FirstOpen : panel, false);
}

void MenuPanelManager::ChangeTo(Ref<Animator> panel, bool isAnimated) {
    previousPanel = _currentPanelAnimator;
    if (_currentPanelAnimator) {
        // The flag is lowered while the panel's object is still on.
        SetOpenFlag(*_currentPanelAnimator, false);
        _currentPanelAnimator->GetObject().SetActive(false);
    }
    // Switching away from the open panel with no first panel to fall back on leaves none open.
    if (panel) {
        panel->GetObject().SetActive(true);
        SetOpenFlag(*panel, isAnimated);
    }
    // Set only after the new panel is on, so code that runs during the activation still gets the
    // old panel from `GetCurrentPanel`.
    _currentPanelAnimator = panel;
    // A muted menu switches its source off; a source that is switched off stays silent.
    const Ref<SoundSource> sound = Find<SoundSource>();
    if (sound && sound->IsEnabled() && GetObject().IsActive()) {
        sound->Play();
    }
}

void MenuPanelManager::ResetSaves() {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

void MenuPanelManager::ExitApplication() {
    World::Current().RequestQuit();
}

}  // namespace Game
