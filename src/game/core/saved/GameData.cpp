/*
 * Treats the saved game as one unit: names its sections for the stored text, creates those a
 * record lacks, and passes loading and saving on to them. `LoadData` has to come first, since
 * `OnLoad` and `OnSave` follow the section pointers without checking them.
 */
#include "game/core/saved/GameData.h"

#include "engine/base/WallClock.h"
#include "engine/reflection/Describe.h"
#include "game/core/saved/DataManager.h"

using namespace Engine;

namespace Game {
namespace {

/// Answers whether the section was absent.
template <class Section>
bool FillIfAbsent(std::shared_ptr<Section>& section) {
    const bool isAbsent = !section;
    if (isAbsent) {
        section = std::make_shared<Section>();
    }
    return isAbsent;
}

}  // namespace

void GameData::Describe(TypeBuilder<GameData>& type) {
    type.Field("DayPrefs", &GameData::DayPrefs);
    type.Field("GameInfoPrefs", &GameData::GameInfoPrefs);
    type.Field("GameDailyRewardPrefs", &GameData::GameDailyRewardPrefs);
    type.Field("GameCheckingPrefs", &GameData::GameCheckingPrefs);
    type.Field("LTVRevenuePrefs", &GameData::LTVRevenuePrefs);
    type.Field("RemotePrefs", &GameData::RemotePrefs);
}

void GameData::LoadData(DataManager& manager) {
    // A section created here stamps itself with the current time in its own `OnLoad` and so finds
    // no day change. The flag therefore has to be set here, and `day` stays 0.
    if (FillIfAbsent(DayPrefs)) {
        // The very first run counts as a new day, although it is day 0.
        manager.isNextDay = true;
        DayPrefs->isFirstDayGiftOwed = true;
    }
    FillIfAbsent(GameInfoPrefs);
    FillIfAbsent(GameDailyRewardPrefs);
    FillIfAbsent(GameCheckingPrefs);
    FillIfAbsent(LTVRevenuePrefs);
    FillIfAbsent(RemotePrefs);
    // A date once stored is kept by later loads; a record without one gets the time of this load.
    if (GameCheckingPrefs->first_open_date.empty()) {
        GameCheckingPrefs->first_open_date = WallClock::UtcNow().Format("MM/dd/yyyy HH:mm:ss");
    }
    OnLoad(manager);
}

// The checking and revenue sections are left out because their `OnLoad` is empty; if either gains
// work, it needs a call here.
void GameData::OnLoad(DataManager& manager) {
    // The day comes first: the others ask whether it is a new one.
    DayPrefs->OnLoad(manager);
    GameInfoPrefs->OnLoad(manager);
    GameDailyRewardPrefs->OnLoad(manager);
    RemotePrefs->OnLoad(manager);
}

void GameData::OnSave() {
    DayPrefs->OnSave();
    GameInfoPrefs->OnSave();
    GameDailyRewardPrefs->OnSave();
    GameCheckingPrefs->OnSave();
    LTVRevenuePrefs->OnSave();
    RemotePrefs->OnSave();
}

}  // namespace Game
