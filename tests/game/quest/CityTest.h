#pragma once

#include "engine/scene/Template.h"
#include "game/character/player/Player.h"
#include "game/dialog/DialogManager.h"
#include "game/pickups/feed/InGameLogManager.h"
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

    /// The first day's gift is announced in the feed as the city starts: a test of the feed lets those lines pass.
    void LetTheFeedEmpty() {
        const Game::InGameLogManager& feed = *Game::InGameLogManager::Instance();
        for (int second = 0; second < 10 && !(feed.ShownTexts().empty() && feed.LogFree()); ++second) {
            world.RunFor(1.0f);
        }
    }

    void MoveHeroTo(Engine::Vector3 position) {
        Hero().GetTransform().SetPosition(position);
        RunSteps(3);
    }
};
