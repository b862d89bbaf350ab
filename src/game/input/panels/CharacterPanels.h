#pragma once

#include "game/input/panels/ControlPanel.h"
#include "game/input/panels/TwoThumbs.h"

namespace Game::Inputs {

/// The hero's controls on foot.
class CharacterControlPanel : public ControlPanel, public TwoThumbs {
public:
    static void Describe(Engine::TypeBuilder<CharacterControlPanel>& type);

    void OnOpen() override { SetThumbsEnabled(true); }
    void OnClose() override { SetThumbsEnabled(false); }
};

/// The hero's controls in flight.
class CharacterFlyControlPanel final : public CharacterControlPanel {};

/// Either of them, as a sub-panel that needs no type of its own.
class SubCharacterPanel final : public SubPanel, public TwoThumbs {
public:
    static void Describe(Engine::TypeBuilder<SubCharacterPanel>& type);

    void OnOpen() override { SetThumbsEnabled(true); }
    void OnClose() override { SetThumbsEnabled(false); }
};

}  // namespace Game::Inputs
