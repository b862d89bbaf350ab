#pragma once

#include "engine/scene/Template.h"
#include "game/character/player/Player.h"
#include "game/dialog/DialogManager.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "tests/support/GameTest.h"

/// A test in the real Game scene, a moment after its start.
class CityTest : public GameTest {
protected:
    CityTest() {
        Engine::Instantiate(Engine::Template::Load("templates/game/KeepAlive"));
        Engine::Scenes::LoadNow("Game");
        RunFrames(2);

        // The store announces that it is ready at error level.
        TakeErrors();
    }

    static Game::Character::Player& Hero() { return *Game::Character::PlayerInteractionsManager::Instance()->Player(); }

    void MoveHeroTo(Engine::Vector3 position) {
        Hero().GetTransform().SetPosition(position);
        RunSteps(3);
    }
};
