#pragma once

#include "game/dialog/PausingView.h"

namespace Game::UI {

/// A screen of the game's interface, such as the map or the upgrades, that holds play still while it is open. It is
/// a look aside rather than the pause menu, so closing it offers no advertisement. Opened over the pause menu, it
/// leaves that menu's pause as it found it.
class PausedScreen final : public PausingView {
public:
    static void Describe(Engine::TypeBuilder<PausedScreen>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::UI
