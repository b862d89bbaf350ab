#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Game {
class MenuPanelManager;
}

namespace Game::UI {

/// For a page that more than one panel opens: going back returns to whichever panel opened it. A page that pauses play
/// holds its pause with `PausedScreen`, which lets play run again when it closes, if the pause was its own.
class ReturnToOpener final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ReturnToOpener>& type);

    Engine::Ref<MenuPanelManager> Manager;
    Engine::Ref<Engine::Animator> PlayPanel;

    /// The panel that going back opens: the opener, or the play panel when the page was the first to open.
    Engine::Ref<Engine::Animator> Destination() const;

    void Return();

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Animator> opener;
};

}  // namespace Game::UI
