#pragma once

#include <cstdint>
#include <string>

#include "engine/base/List.h"
#include "game/core/popups/RewardInfo.h"

// The sections of the saved game. The fields' names and order are those of the stored text.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Game {

class DataManager;

struct BasePrefs {
    virtual ~BasePrefs() = default;

    /// Brings the section up to date with the run that is starting.
    virtual void OnLoad(DataManager& manager) = 0;
    virtual void OnSave() {}
};

/// Counts the days on which the game was played.
struct DayPrefs final : BasePrefs {
    static void Describe(Engine::TypeBuilder<DayPrefs>& type);

    std::int64_t firstTimeOpenApp = 0;  ///< when the last new day of play began, as `DateTime::ToBinary`
    int day = 0;                        ///< new days of play after the first
    std::string dayToString;
    bool firstOpenApp = true;
    /// The new player's gift waits for his first entry into the city. A record stored before this field existed
    /// reads it as false: that player had his gift in the run that created the record.
    bool isFirstDayGiftOwed = false;

    /// True once in an installation.
    bool IsFirstOpenApp();
    void OnLoad(DataManager& manager) override;
};

struct GameInfoPrefs final : BasePrefs {
    static void Describe(Engine::TypeBuilder<GameInfoPrefs>& type);

    bool isRemoveAds = false;
    bool isFreeSpin = true;  ///< today's free spin is still there
    bool isTutorialGetOutDriveComplete = false;
    bool isStartTutorialGetOutDrive = false;
    int countTimeOpenApp = 0;  ///< returns from the background
    /// What watched videos and spins of the wheel have earned and the player has not claimed yet: it is offered again
    /// at the next start. A record stored before this field existed reads it as empty.
    Engine::List<RewardInfo> lstRewardsOwed;

    void SetRemoveAds() { isRemoveAds = true; }

    /// Uses the free spin up, and tells its red dot.
    void SetFreeSpin();
    void SetTutorialGetOutDriveStart() { isStartTutorialGetOutDrive = true; }
    void SetTutorialGetOutDriveComplete() { isTutorialGetOutDriveComplete = true; }
    void CountTimeOpenApp() { ++countTimeOpenApp; }
    bool AcceptShowAppOpenAds() const;
    void OnLoad(DataManager& manager) override;
};

enum class ItemState { LOCKED, CAN_CLAIM, CLAIMED };

/// One day of the daily reward.
struct DailyRewardPrefs {
    static void Describe(Engine::TypeBuilder<DailyRewardPrefs>& type);

    ItemState itemState = ItemState::LOCKED;

    bool Locked() const { return itemState == ItemState::LOCKED; }
    bool CanClaim() const { return itemState == ItemState::CAN_CLAIM; }
    bool IsClaim() const { return itemState == ItemState::CLAIMED; }
    void Claim() { itemState = ItemState::CLAIMED; }
    void SetCanClaim() { itemState = ItemState::CAN_CLAIM; }
};

/// Each new day of play unlocks the next reward. After the last, nothing starts over.
struct GameDailyRewardPrefs final : BasePrefs {
    static void Describe(Engine::TypeBuilder<GameDailyRewardPrefs>& type);

    static constexpr int DayCount = 7;

    Engine::List<DailyRewardPrefs> lstDailyRewardPrefs;

    /// Whether any reward can be claimed.
    bool HadReward() const;
    void OnLoad(DataManager& manager) override;
};

/// The stage of play that analytics reports.
struct GameCheckingPrefs final : BasePrefs {
    static void Describe(Engine::TypeBuilder<GameCheckingPrefs>& type);

    int stage = 0;  ///< how often the mode has changed
    std::string mode;
    int stage_play_count = 0;
    std::string first_open_date;  ///< universal time

    /// Begins the next stage unless this mode is the current one.
    void CheckAndNextStage(const std::string& modeName);
    void AddStageCount() { ++stage_play_count; }
    void OnLoad(DataManager&) override {}
};

/// Advertising revenue over the installation's life.
struct LTVRevenuePrefs final : BasePrefs {
    static void Describe(Engine::TypeBuilder<LTVRevenuePrefs>& type);

    double ltv = 0.0;
    double ltv_ad = 0.0;
    int ad_interstitial_count = 0;
    int ad_banner_count = 0;
    int ad_rewarded_count = 0;
    int ad_app_open_count = 0;
    int ad_native_count = 0;

    void OnLoad(DataManager&) override {}
};

/// The pacing of advertisements, in seconds, as the remote configuration last gave it.
struct RemotePrefs final : BasePrefs {
    static void Describe(Engine::TypeBuilder<RemotePrefs>& type);

    int time_show_inter_quest_start = 45;
    int time_show_inter_quest_passed = 90;
    int time_show_inter_interval = 120;
    int time_show_inter_default = 60;
    int time_delay_first_ads = 30;
    int time_show_open_ads_interval = 45;
    bool disable_interstitial = false;

    void OnLoad(DataManager& manager) override;
};

}  // namespace Game
