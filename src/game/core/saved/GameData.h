#pragma once

#include <memory>

#include "game/core/saved/Prefs.h"

namespace Game {

/// The saved game: what the application knows apart from the profile store.
struct GameData {
    static void Describe(Engine::TypeBuilder<GameData>& type);

    std::shared_ptr<Game::DayPrefs> DayPrefs;
    std::shared_ptr<Game::GameInfoPrefs> GameInfoPrefs;
    std::shared_ptr<Game::GameDailyRewardPrefs> GameDailyRewardPrefs;
    std::shared_ptr<Game::GameCheckingPrefs> GameCheckingPrefs;
    std::shared_ptr<Game::LTVRevenuePrefs> LTVRevenuePrefs;
    std::shared_ptr<Game::RemotePrefs> RemotePrefs;

    /// Gives every absent section its defaults, then runs `OnLoad`.
    void LoadData(DataManager& manager);
    void OnLoad(DataManager& manager);
    void OnSave();
};

/// The part of the saved game that has a file of its own. It has no fields, so that file holds an empty object.
struct GameDataFileStream final : BasePrefs {
    static void Describe(Engine::TypeBuilder<GameDataFileStream>&) {}

    void LoadData(DataManager& manager) { OnLoad(manager); }
    void OnLoad(DataManager&) override {}
};

}  // namespace Game
