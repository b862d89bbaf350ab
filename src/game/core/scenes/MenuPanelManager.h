#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Game {

/// Shows one panel at a time. A panel is an object with an `Animator`; if that has a graph, the graph's flag "Open"
/// follows the panel. A sound source beside the manager plays at every change.
class MenuPanelManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MenuPanelManager>& type);

    static constexpr const char* AnimKey = "Open";

    Engine::Ref<Engine::Animator> FirstOpen;  ///< opened at the start, unless another is open by then

    /// Nothing happens for the panel that is open.
    void OpenPanel(Engine::Ref<Engine::Animator> panel);

    /// Shows the panel without its opening animation, or `FirstOpen` if that panel is the open one.
    void SwitchPanel(Engine::Ref<Engine::Animator> panel);

    Engine::Ref<Engine::Animator> GetCurrentPanel() const { return _currentPanelAnimator; }

    /// The panel that was open before the current one. It is already known while the new panel is being switched on.
    Engine::Ref<Engine::Animator> GetPreviousPanel() const { return previousPanel; }

    /// Forgets the player's progress, and keeps the settings.
    void ResetSaves();
    void ExitApplication();

protected:
    void OnStart() override;

private:
    void ChangeTo(Engine::Ref<Engine::Animator> panel, bool isAnimated);

    Engine::Ref<Engine::Animator> _currentPanelAnimator;
    Engine::Ref<Engine::Animator> previousPanel;
};

}  // namespace Game
