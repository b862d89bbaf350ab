#pragma once

#include "engine/base/DateTime.h"
#include "game/core/managers/Singleton.h"
#include "game/core/saved/GameData.h"

namespace Game {

/// Loads the saved game when it is created, and writes it whenever the application pauses, resumes or quits.
///
///     DataManager::Instance()->GameInfoPrefs().SetFreeSpin();
class DataManager final : public SingletonDontDestroy<DataManager> {
public:
    static void Describe(Engine::TypeBuilder<DataManager>& type);

    static constexpr const char* dataKey = "dataKey";

    Engine::Signal<> OnSave;        ///< just before each write
    bool isNextDay = false;         ///< this run is the first of a new day of play; it stays so for the whole run
    bool isShowAdsOpenApp = false;  ///< set by every load
    bool isTestTime = false;

    /// The sections, to read, change or assign.
    Game::DayPrefs& DayPrefs() const { return *gameData.DayPrefs; }
    Game::GameInfoPrefs& GameInfoPrefs() const { return *gameData.GameInfoPrefs; }
    Game::GameDailyRewardPrefs& GameDailyRewardPrefs() const { return *gameData.GameDailyRewardPrefs; }
    Game::GameCheckingPrefs& GameCheckingPrefs() const { return *gameData.GameCheckingPrefs; }
    Game::LTVRevenuePrefs& LTVRevenuePrefs() const { return *gameData.LTVRevenuePrefs; }
    Game::RemotePrefs& RemotePrefs() const { return *gameData.RemotePrefs; }

    /// A stored text that cannot be read is kept under another key, and the game starts from the defaults.
    void LoadData();
    void OnSaveData();

    /// Writes the record at once, without the save file: for a change that is paid for, inside the grouped write of
    /// its payment.
    void StoreRecord();

    /// Local time.
    Engine::DateTime GetTimeNow() const;

protected:
    void OnCreate() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

private:
    GameData gameData;
    GameDataFileStream gameDataFileStream;
};

}  // namespace Game
