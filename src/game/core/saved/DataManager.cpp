#include "game/core/saved/DataManager.h"

#include "engine/base/WallClock.h"
#include "engine/platform/Platform.h"
#include "engine/reflection/mapping/JsonMappers.h"
#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"

using namespace Engine;

namespace Game {
namespace {

constexpr int FramesPerSecond = 60;

/// Moves the record to a key that is not taken, and answers which.
std::string SetAside(const std::string& text) {
    std::string key = fmt::format("{}.unreadable", DataManager::dataKey);
    for (int number = 2; Preferences::Has(key); ++number) {
        key = fmt::format("{}.unreadable-{}", DataManager::dataKey, number);
    }
    Preferences::Group([&] {
        Preferences::SetText(key, text);
        Preferences::Delete(DataManager::dataKey);
    });
    return key;
}

GameData ReadGameData() {
    const std::string text = Preferences::GetText(DataManager::dataKey);
    GameData data;
    try {
        if (!text.empty()) {
            PlainJson::Read(text, ValueOf(data));
        }
    } catch (const std::exception& error) {
        Log::Error("The saved game cannot be read ({}). It is kept under \"{}\".", error.what(), SetAside(text));
        data = {};
    }
    return data;
}

GameDataFileStream ReadFileStream() {
    GameDataFileStream stream;
    try {
        PlainJson::Read(SaveFile::Load(DataManager::dataKey).value_or("{}"), ValueOf(stream));
    } catch (const std::exception& error) {
        Log::Warning("The save file cannot be read ({}), so a new one is begun.", error.what());
    }
    return stream;
}

}  // namespace

void DataManager::Describe(TypeBuilder<DataManager>& type) {
    type.Priority(Priority::Managers);
    type.State("isNextDay", &DataManager::isNextDay);
    type.State("isShowAdsOpenApp", &DataManager::isShowAdsOpenApp);
    type.Property("DayPrefs", [](const DataManager& self) { return self.gameData.DayPrefs; });
    type.Property("GameInfoPrefs", [](const DataManager& self) { return self.gameData.GameInfoPrefs; });
    type.Property("GameDailyRewardPrefs", [](const DataManager& self) { return self.gameData.GameDailyRewardPrefs; });
    type.Property("GameCheckingPrefs", [](const DataManager& self) { return self.gameData.GameCheckingPrefs; });
    type.Property("LTVRevenuePrefs", [](const DataManager& self) { return self.gameData.LTVRevenuePrefs; });
    type.Property("RemotePrefs", [](const DataManager& self) { return self.gameData.RemotePrefs; });
    type.Method("OnSaveData", &DataManager::OnSaveData);
    type.Method("StoreRecord", &DataManager::StoreRecord);
}
REGISTER_CLASS(DataManager);

void DataManager::OnCreate() {
    SingletonDontDestroy::OnCreate();
    Platform::SetVerticalSync(false);
    Platform::SetTargetFrameRate(FramesPerSecond);
    LoadData();
}

void DataManager::OnPause(bool) {
    OnSaveData();
}

void DataManager::OnQuit() {
    OnSaveData();
}

void DataManager::LoadData() {
    gameData = ReadGameData();
    gameDataFileStream = ReadFileStream();
    gameData.LoadData(*this);
    gameDataFileStream.LoadData(*this);
    // A new day's unlocks are written at once: a game that stops without quitting would otherwise leave the record on
    // the day before, and a start on a later day would then unlock one day fewer than the days played.
    if (isNextDay) {
        StoreRecord();
    }
}

void DataManager::OnSaveData() {
    // A second copy holds the record as it was last written, which would undo the run's progress.
    if (!IsInstance()) {
        return;
    }
    OnSave.Emit();
    gameData.OnSave();
    StoreRecord();
    SaveFile::Save(dataKey, PlainJson::Write(ValueOf(gameDataFileStream)));
}

void DataManager::StoreRecord() {
    if (IsInstance()) {
        Preferences::SetText(dataKey, PlainJson::Write(ValueOf(gameData)));
    }
}

DateTime DataManager::GetTimeNow() const {
    return WallClock::Now();
}

}  // namespace Game
