/*
 * Lists what each section stores and brings the sections up to date when a run starts.
 * `DayPrefs::OnLoad` decides whether a new day of play has begun and leaves the answer in
 * `DataManager::isNextDay`. The free spin and the daily rewards read that flag to renew
 * themselves, so they must load after it. The remote section instead announces its stored values
 * to the rest of the game.
 */
#include "game/core/saved/Prefs.h"

#include "engine/reflection/Describe.h"
#include "game/core/CoreLinks.h"
#include "game/core/events/HubEvents.h"
#include "game/core/keys/Keys.h"
#include "game/core/saved/DataManager.h"

using namespace Engine;

namespace Game {

void DayPrefs::Describe(TypeBuilder<DayPrefs>& type) {
    type.Field("firstTimeOpenApp", &DayPrefs::firstTimeOpenApp);
    type.Field("day", &DayPrefs::day);
    type.Field("dayToString", &DayPrefs::dayToString);
    type.Field("firstOpenApp", &DayPrefs::firstOpenApp);
    type.Field("isFirstDayGiftOwed", &DayPrefs::isFirstDayGiftOwed);
}

// Returns the old flag and clears it in the same step, so asking uses the answer up. The cleared
// flag outlives the run only if the record is written afterwards.
bool DayPrefs::IsFirstOpenApp() {
    return std::exchange(firstOpenApp, false);
}

void DayPrefs::OnLoad(DataManager& manager) {
    manager.isShowAdsOpenApp = true;
    const DateTime now = manager.GetTimeNow();
    // Zero means that no day has been stamped yet. Stamping it with `now` makes the comparison
    // below find equal dates, so `day` is not raised.
    if (firstTimeOpenApp == 0) {
        firstTimeOpenApp = now.ToBinary();
    }
    // Each part is compared on its own, so a clock that was put back can give a new day too.
    const DateTime last = DateTime::FromBinary(firstTimeOpenApp);
    // Any later date passes: from 31 January to 1 February the month is greater, though the day is
    // smaller. Going back from 1 February to 31 January passes too, since 31 > 1, but going back
    // from 5 March to 4 March does not.
    if (now.Year() > last.Year() || now.Month() > last.Month() || now.Day() > last.Day()) {
        manager.isNextDay = true;
        // Adds one however long the gap was: the count is of days played, not of calendar days.
        ++day;
        firstTimeOpenApp = now.ToBinary();
    }
}

void GameInfoPrefs::Describe(TypeBuilder<GameInfoPrefs>& type) {
    type.Field("isRemoveAds", &GameInfoPrefs::isRemoveAds);
    type.Field("isFreeSpin", &GameInfoPrefs::isFreeSpin);
    type.Field("isTutorialGetOutDriveComplete", &GameInfoPrefs::isTutorialGetOutDriveComplete);
    type.Field("isStartTutorialGetOutDrive", &GameInfoPrefs::isStartTutorialGetOutDrive);
    type.Field("countTimeOpenApp", &GameInfoPrefs::countTimeOpenApp);
    type.Field("lstRewardsOwed", &GameInfoPrefs::lstRewardsOwed);
    type.Method("SetFreeSpin", &GameInfoPrefs::SetFreeSpin);
}

// The flag is cleared before the dispatch, so a listener that reads it in response finds the spin
// used up.
void GameInfoPrefs::SetFreeSpin() {
    isFreeSpin = false;
    Server::Get<OnShowDotNotifi>().Dispatch(DotKeys::spin);
}

// Counts of 0, 1 and 2 refuse; 3 is the first that accepts. The count is stored, so it carries
// over from run to run.
bool GameInfoPrefs::AcceptShowAppOpenAds() const {
    constexpr int ReturnsWithoutAds = 2;
    return countTimeOpenApp > ReturnsWithoutAds;
}

// An unused spin does not add up with the next day's, because it is a flag and not a count. On the
// same day the stored value stands.
void GameInfoPrefs::OnLoad(DataManager& manager) {
    if (manager.isNextDay) {
        isFreeSpin = true;
    }
}

void DailyRewardPrefs::Describe(TypeBuilder<DailyRewardPrefs>& type) {
    type.Field("itemState", &DailyRewardPrefs::itemState);
}

void GameDailyRewardPrefs::Describe(TypeBuilder<GameDailyRewardPrefs>& type) {
    type.Field("lstDailyRewardPrefs", &GameDailyRewardPrefs::lstDailyRewardPrefs);
    type.Property("HadReward", &GameDailyRewardPrefs::HadReward);
}

// Locked and claimed rewards do not count, and an empty list gives false.
bool GameDailyRewardPrefs::HadReward() const {
    return std::ranges::any_of(lstDailyRewardPrefs, &DailyRewardPrefs::CanClaim);
}

// Unlocks at most one reward per call. `isNextDay` stays set for the whole run, so a second call
// in that run would unlock another.
void GameDailyRewardPrefs::OnLoad(DataManager& manager) {
    // Only ever lengthens the list: an empty one becomes seven locked days, and a longer one keeps
    // its extra entries. It comes before the search, which returns a pointer to an entry.
    lstDailyRewardPrefs.resize(std::max(lstDailyRewardPrefs.Count(), DayCount));
    DailyRewardPrefs* firstLocked = lstDailyRewardPrefs.FindIf(std::mem_fn(&DailyRewardPrefs::Locked));
    // On the very first run this makes the first day claimable. Rewards left unclaimed stay
    // claimable while later ones unlock, and once none is locked the pointer is null.
    if (manager.isNextDay && firstLocked) {
        firstLocked->SetCanClaim();
    }
}

void GameCheckingPrefs::Describe(TypeBuilder<GameCheckingPrefs>& type) {
    type.Field("stage", &GameCheckingPrefs::stage);
    type.Field("mode", &GameCheckingPrefs::mode);
    type.Field("stage_play_count", &GameCheckingPrefs::stage_play_count);
    type.Field("first_open_date", &GameCheckingPrefs::first_open_date);
}

// Only a change of name counts. At stage 3 in mode "a", "b" gives stage 4 with no plays; a second
// "b" changes nothing, and going back to "a" gives stage 5.
void GameCheckingPrefs::CheckAndNextStage(const std::string& modeName) {
    if (mode != modeName) {
        mode = modeName;
        ++stage;
        stage_play_count = 0;
    }
}

void LTVRevenuePrefs::Describe(TypeBuilder<LTVRevenuePrefs>& type) {
    type.Field("ltv", &LTVRevenuePrefs::ltv);
    type.Field("ltv_ad", &LTVRevenuePrefs::ltv_ad);
    type.Field("ad_interstitial_count", &LTVRevenuePrefs::ad_interstitial_count);
    type.Field("ad_banner_count", &LTVRevenuePrefs::ad_banner_count);
    type.Field("ad_rewarded_count", &LTVRevenuePrefs::ad_rewarded_count);
    type.Field("ad_app_open_count", &LTVRevenuePrefs::ad_app_open_count);
    type.Field("ad_native_count", &LTVRevenuePrefs::ad_native_count);
}

void RemotePrefs::Describe(TypeBuilder<RemotePrefs>& type) {
    type.Field("time_show_inter_quest_start", &RemotePrefs::time_show_inter_quest_start);
    type.Field("time_show_inter_quest_passed", &RemotePrefs::time_show_inter_quest_passed);
    type.Field("time_show_inter_interval", &RemotePrefs::time_show_inter_interval);
    type.Field("time_show_inter_default", &RemotePrefs::time_show_inter_default);
    type.Field("time_delay_first_ads", &RemotePrefs::time_delay_first_ads);
    type.Field("time_show_open_ads_interval", &RemotePrefs::time_show_open_ads_interval);
    type.Field("disable_interstitial", &RemotePrefs::disable_interstitial);
}

// Sends out the stored values, or the defaults if the section was absent, so listeners have
// figures to work with from the load on.
void RemotePrefs::OnLoad(DataManager&) {
    CoreLinks::Get().RemotePrefsLoaded.Emit(*this);
}

}  // namespace Game
