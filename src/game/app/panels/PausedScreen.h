#pragma once

#include "game/dialog/PausingView.h"

namespace Game::UI {

/// A screen of the game's interface, such as the map or the upgrades, that holds play still while it is open. It is
/// a look aside rather than the pause menu, so leaving it offers no advertisement; opened over the pause menu, it
/// leaves that menu's pause behind too, the way the menu's own "Resume" does.
class PausedScreen final : public PausingView {
public:
    static void Describe(Engine::TypeBuilder<PausedScreen>& type);

    /// Back to play: the interface's first panel, and time running again.
    void Leave();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::UI
