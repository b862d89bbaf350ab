/*
 * Checks how progress is kept as text in the preferences, and how it comes through damage, resets,
 * restarts and new days. The profile tests store single entries under a prefixed key, as content
 * with a type name, and read them back as the same or another type. The saved game tests work on
 * one record with several sections, which a manager loads when it starts and writes at a pause or
 * on quitting; they move the clock and restart it. Core links stand in for the other owners of
 * progress.
 */
#include "game/core/profile/BaseProfile.h"
#include "game/core/profile/LevelsProfile.h"
#include "game/core/saved/DataManager.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace Game::ProfileTests {

struct Outfit {
    static void Describe(TypeBuilder<Outfit>& type) { type.Field("Hat", &Outfit::Hat); }
    int Hat = 0;
};
REGISTER_CLASS(Outfit);

// The names count here, not just the values: a reset clears the entries that are called after
// them, such as Stamina.
enum class Stat { Health, Stamina };

using ProfileTest = GameTest;

TEST_F(ProfileTest, AnUnusableEntryIsReplacedByTheDefaultAndSparesTheOthers) {
    BaseProfile::StoreValue(3, "Neighbour");
    // The damage ranges from text that is no JSON, or no object, to an unknown type name and
    // content that does not fit its type. The 1e30 is a proper number, but too large for the int
    // that is asked for.
    for (const char* damage : {"", "null", "{", "[1]", "{}", R"({"$content":"abc","$type":"System.String"})",
                               R"({"$content":1,"$type":"No.Such"})", R"({"$content":1e30,"$type":"System.Double"})",
                               R"({"$content":{},"$type":"System.Int32"})", R"({"$type":7})", "\xff\xfe"}) {
        // Written past the profile, so the key needs the prefix v1_3_ that the profile puts before
        // its own names.
        Preferences::SetText("v1_3_X", damage);
        EXPECT_EQ(BaseProfile::ResolveValue("X", 7), 7) << damage;
        // The default is also stored in place of the damage, so the next read finds a sound entry.
        EXPECT_EQ(Preferences::GetText("v1_3_X"), R"({"$content":7,"$type":"System.Int32"})") << damage;
    }
    // Stored as an int and read as a float: numbers convert, so the default of 0 is not used.
    EXPECT_EQ(BaseProfile::ResolveValue("Neighbour", 0.0f), 3.0f);
}

// Entries read at every frame are read from their text again only when it changed, by whichever way it was written.
TEST_F(ProfileTest, ARepeatedReadFollowsEveryChangeOfTheEntry) {
    BaseProfile::StoreValue(std::string("Rooftop Pizza"), "Job");
    // Two keys start with the same text, so a remembered value that was shared between them would
    // show once just one of them changes.
    BaseProfile::StoreValue(std::string("Rooftop Pizza"), "OtherJob");
    EXPECT_EQ(BaseProfile::ResolveValue("Job", std::string()), "Rooftop Pizza");
    EXPECT_EQ(BaseProfile::ResolveValue("Job", std::string()), "Rooftop Pizza");
    BaseProfile::StoreValue(std::string("Dock Chase"), "Job");
    EXPECT_EQ(BaseProfile::ResolveValue("Job", std::string()), "Dock Chase");
    EXPECT_EQ(BaseProfile::ResolveValue("OtherJob", std::string()), "Rooftop Pizza");

    // This change goes round the profile, so a remembered value must not be trusted without a look
    // at the stored text.
    Preferences::SetText("v1_3_Job", "{");
    EXPECT_EQ(BaseProfile::ResolveValue("Job", std::string("none")), "none");
    BaseProfile::ClearValue("Job");
    EXPECT_EQ(BaseProfile::ResolveValue("Job", std::string("cleared")), "cleared");
    // The last read stored its own default, cleared, in the entry. Storing the first text again
    // must replace that too.
    BaseProfile::StoreValue(std::string("Rooftop Pizza"), "Job");
    EXPECT_EQ(BaseProfile::ResolveValue("Job", std::string()), "Rooftop Pizza");
}

TEST_F(ProfileTest, ARecordFallsBackOnItsDefaultUnlessOneOfAnotherKindIsStored) {
    BaseProfile::StoreValue("no record", "Outfit");
    EXPECT_EQ(BaseProfile::ResolveValue("Outfit", Outfit{4}).Hat, 4);
    // The read above has stored its default, so the record with 4 is there now and the new default
    // of 9 is ignored.
    EXPECT_EQ(BaseProfile::ResolveValue("Outfit", Outfit{9}).Hat, 4);

    // A record of another kind is not treated as damage. The read throws instead of putting its
    // default over it, so the outfit can still be read afterwards.
    EXPECT_THROW(BaseProfile::ResolveValue("Outfit", OrderedMap<int, int>{}), Error);
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<std::shared_ptr<Outfit>>("Outfit")->Hat, 4);
}

TEST_F(ProfileTest, ReadsWithoutADefaultFailInTheirOwnWays) {
    // What a failed read gives depends on the type: an empty pointer for a record, an empty string
    // for text, an exception for a bool. These three log an error, while GetValue throws its own
    // exception and logs nothing.
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<std::shared_ptr<Outfit>>("A"), nullptr);
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<std::string>("B"), "");
    EXPECT_THROW(BaseProfile::ResolveValueWitoutDefault<bool>("C"), Error);
    EXPECT_THROW(BaseProfile::GetValue<int>("D"), BaseProfile::NullValueStoredExeption);
    EXPECT_THAT(TakeErrors(), ElementsAre("BaseProfile: Error loading value with key = v1_3_A", HasSubstr("v1_3_B"),
                                          HasSubstr("v1_3_C")));
}

TEST_F(ProfileTest, AnArrayIsACountAndAnEntryForEachElement) {
    // Reading an array that does not exist also stores its count, which is why the key for the
    // length is there afterwards.
    EXPECT_THAT(BaseProfile::ResolveArray<int>("N"), IsEmpty());
    EXPECT_TRUE(BaseProfile::HasKey("NLength"));

    BaseProfile::StoreArray(List<int>{1, 2, 3}, "N");
    // The shorter array sets the count to 1 but leaves N1 and N2 behind. The element added next
    // overwrites N1 and makes the count 2. ClearArray goes as far as that count, so N0 is gone and
    // N2 from the first array is still there.
    BaseProfile::StoreArray(List<Stat>{Stat::Stamina}, "N");
    BaseProfile::StoreLastElementOfArray(Stat::Health, "N");
    EXPECT_THAT(BaseProfile::ResolveArray<Stat>("N"), ElementsAre(Stat::Stamina, Stat::Health));

    BaseProfile::ClearArray("N");
    EXPECT_THAT(BaseProfile::ResolveArray<int>("N"), IsEmpty());
    EXPECT_FALSE(BaseProfile::HasKey("N0"));
    EXPECT_TRUE(BaseProfile::HasKey("N2"));

    // A damaged count must not be believed: there is no N0 to go with it, and making two billion
    // strings would use up the memory.
    BaseProfile::StoreValue(2'000'000'000, "NLength");
    EXPECT_THAT(BaseProfile::ResolveArray<std::string>("N"), IsEmpty());
}

TEST_F(ProfileTest, VolumesAndLevelsKeepTheirStoredForms) {
    BaseProfile::SetSoundVolume(0.5f);
    BaseProfile::SetMusicVolume(0.5f);
    // Asking about a level that was never stored writes its default values, and the two keys
    // checked below come from that.
    EXPECT_FALSE(LevelsProfile::GetLevelInfo(2).IsAvailable());

    // Both volumes were set from the same kind of number, yet one is stored as a Double and the
    // other as a Single. The type name is part of the stored form, so it has to stay as it is for
    // each.
    EXPECT_EQ(Preferences::GetText("v1_3_SoundVolume"), R"({"$content":0.5,"$type":"System.Double"})");
    EXPECT_EQ(Preferences::GetText("v1_3_MusicVolume"), R"({"$content":0.5,"$type":"System.Single"})");
    // The spelling of this key is part of the stored form as well; with another one, the entries
    // that players already have would not be found.
    EXPECT_TRUE(Preferences::Has("v1_3_LevelInfo_2_LevelInfo.isAvaiable"));
    EXPECT_TRUE(Preferences::Has("v1_3_LevelInfo_2_LevelInfo.StarsCount"));
}

TEST_F(ProfileTest, ANewGameAsksTheOwnersInTheirOrderAndKeepsTheSettings) {
    std::string order;
    CoreLinks& links = OwnLinks();
    // The wallet is set before the shop but is asked after it: the order follows ProgressOwner,
    // not the order in which the links were filled.
    links.ResetProgress[ProgressOwner::Wallet] = [&] { order += "wallet"; };
    links.ResetProgress[ProgressOwner::Shop] = [&] { order += "shop, "; };
    links.ResetProgress[ProgressOwner::Stats] = &BaseProfile::ClearValuesNamedBy<Stat>;
    // Stamina goes because the Stats owner clears it. SkipTraining is no name of a Stat, so the
    // reset itself must clear it, and QualityLevel is a setting that stays.
    for (const char* key : {"Stamina", "SkipTraining", "QualityLevel"}) {
        BaseProfile::StoreValue(1, key);
    }

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    EXPECT_EQ(order, "shop, wallet");
    EXPECT_FALSE(BaseProfile::HasKey("Stamina"));
    EXPECT_FALSE(BaseProfile::HasKey("SkipTraining"));
    EXPECT_TRUE(BaseProfile::HasKey("QualityLevel"));
}

class SavedGameTest : public GameTest {
protected:
    SavedGameTest() {
        // Connected before a test first asks for the DataManager, whose loading raises this event;
        // later would be too late to hear it.
        OwnLinks().RemotePrefsLoaded.Connect(
            [this](const RemotePrefs& prefs) { adDelay = prefs.time_delay_first_ads; });
    }

    /// Quits, and starts again at this time.
    DataManager& RestartAt(DateTime time) {
        // The old manager saves while the clock still shows the old time, and is gone before the
        // clock moves. The Instance call at the end then makes a new one, which loads the record
        // at the new time.
        world.NotifyQuit();
        Destroy(DataManager::Instance()->GetObject());
        RunFrames(1);
        WallClock::Set(time);
        return *DataManager::Instance();
    }

    static int ClaimableCount() {
        const auto& slots = DataManager::Instance()->GameDailyRewardPrefs().lstDailyRewardPrefs;
        return static_cast<int>(std::ranges::count_if(slots, &DailyRewardPrefs::CanClaim));
    }

    int adDelay = 0;
};

TEST_F(SavedGameTest, TheFirstRunIsANewDayAndIsWrittenAtAPause) {
    EXPECT_TRUE(DataManager::Instance()->isNextDay);
    EXPECT_EQ(adDelay, 30);

    world.NotifyPause(true);
    const std::string locked = R"(,{"itemState":0})";
    // The whole text is compared because names and order make up the stored form; a renamed field
    // would be missing from older records. Six locked rewards follow the one that can be claimed,
    // seven in all. In the date pattern the year and the seconds are literal, so the clock
    // supplies the rest.
    EXPECT_EQ(Preferences::GetText("dataKey"),
              R"({"DayPrefs":{"firstTimeOpenApp":)" + std::to_string(WallClock::Now().ToBinary()) +
                  R"(,"day":0,"dayToString":"","firstOpenApp":true,"isFirstDayGiftOwed":true},)"
                  R"("GameInfoPrefs":{"isRemoveAds":false,"isFreeSpin":true,"isTutorialGetOutDriveComplete":false,)"
                  R"("isStartTutorialGetOutDrive":false,"countTimeOpenApp":0,"lstRewardsOwed":[]},)"
                  R"("GameDailyRewardPrefs":{"lstDailyRewardPrefs":[{"itemState":1})" +
                  locked + locked + locked + locked + locked + locked +
                  R"(]},"GameCheckingPrefs":{"stage":0,"mode":"","stage_play_count":0,"first_open_date":")" +
                  WallClock::UtcNow().Format("MM/dd/2030 HH:mm:00") +
                  R"("},"LTVRevenuePrefs":{"ltv":0.0,"ltv_ad":0.0,"ad_interstitial_count":0,"ad_banner_count":0,)"
                  R"("ad_rewarded_count":0,"ad_app_open_count":0,"ad_native_count":0},)"
                  R"("RemotePrefs":{"time_show_inter_quest_start":45,"time_show_inter_quest_passed":90,)"
                  R"("time_show_inter_interval":120,"time_show_inter_default":60,"time_delay_first_ads":30,)"
                  R"("time_show_open_ads_interval":45,"disable_interstitial":false}})");
}

TEST_F(SavedGameTest, EachNewDayGivesASpinAndUnlocksOneRewardUpToSeven) {
    // The number is the count of new days, not of days passed: from 1 to 9 January it rises by
    // one. Going back from 21 to 19 May brings no new day, but going back to 25 April does.
    const std::pair<DateTime, int> runs[] = {
        {DateTime(2030, 5, 20, 23), 0}, {DateTime(2030, 5, 21), 1}, {DateTime(2030, 5, 19), 1},
        {DateTime(2030, 4, 25), 2},     {DateTime(2030, 12, 1), 3}, {DateTime(2031, 1, 1), 4},
        {DateTime(2031, 1, 9), 5},      {DateTime(2031, 2, 1), 6},  {DateTime(2031, 3, 1), 7},
    };
    int lastDay = 0;
    for (const auto& [time, day] : runs) {
        SCOPED_TRACE(time.ToIsoText());
        // Despite its name this uses the spin up: the first restart falls on the same day and
        // expects none. A spin found after a restart must therefore come from a new day.
        DataManager::Instance()->GameInfoPrefs().SetFreeSpin();
        DataManager& data = RestartAt(time);
        EXPECT_EQ(data.DayPrefs().day, day);
        // The exchange hands back the day of the previous run and stores this one, so the
        // comparison is true just when the day has gone up.
        EXPECT_EQ(data.GameInfoPrefs().isFreeSpin, day > std::exchange(lastDay, day));
        // Day 0 already has one reward to claim, so day 5 has six and day 6 has seven. Day 7 would
        // make eight, but there are seven slots.
        EXPECT_EQ(ClaimableCount(), std::min(day + 1, 7));
    }
}

TEST_F(SavedGameTest, AnUnreadableRecordIsKeptAndAMissingSectionGetsItsDefaults) {
    // The day is a word where a number belongs. That spoils the whole record, so isRemoveAds is
    // not taken from it either, but the text is kept under a second key.
    const char* damaged = R"({"GameInfoPrefs":{"isRemoveAds":true},"DayPrefs":{"day":"many"}})";
    Preferences::SetText("dataKey", damaged);
    EXPECT_FALSE(DataManager::Instance()->GameInfoPrefs().isRemoveAds);
    EXPECT_EQ(Preferences::GetText("dataKey.unreadable"), damaged);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));

    // A section that is null or absent is no damage: it gets its defaults, while the sections that
    // are there keep their values.
    Preferences::SetText("dataKey", R"({"GameInfoPrefs":{"isRemoveAds":true},"RemotePrefs":null})");
    DataManager::Instance()->LoadData();
    EXPECT_TRUE(DataManager::Instance()->GameInfoPrefs().isRemoveAds);
    EXPECT_EQ(DataManager::Instance()->RemotePrefs().time_show_inter_interval, 120);
}

TEST_F(SavedGameTest, OnlyAFreshRecordOwesTheFirstDaysGift) {
    EXPECT_TRUE(DataManager::Instance()->DayPrefs().isFirstDayGiftOwed);
    // A record without the flag reads as not owed, although a fresh record starts with it set; a
    // stored flag is taken as it is.
    const std::pair<const char*, bool> stored[] = {
        // written before the gift was recorded as owed: that player had it in the run that wrote this
        {R"({"DayPrefs":{"day":0,"firstOpenApp":false}})", false},
        {R"({"DayPrefs":{"day":0,"isFirstDayGiftOwed":true}})", true},
        {R"({"DayPrefs":{"day":0,"isFirstDayGiftOwed":false}})", false},
    };
    for (const auto& [text, isOwed] : stored) {
        SCOPED_TRACE(text);
        Preferences::SetText("dataKey", text);
        DataManager::Instance()->LoadData();
        EXPECT_EQ(DataManager::Instance()->DayPrefs().isFirstDayGiftOwed, isOwed);
    }
}

TEST_F(SavedGameTest, ASecondManagerNeverOverwritesTheRecord) {
    DataManager::Instance()->GameInfoPrefs().SetRemoveAds();
    // The second manager is kept alive and no frame runs before the quit, so it is still there to
    // hear it. If it saved as well, its own values would put isRemoveAds back to false.
    Make<DataManager>().GetObject().KeepAlive();
    world.NotifyQuit();
    EXPECT_THAT(Preferences::GetText("dataKey"), HasSubstr(R"("isRemoveAds":true)"));
}

}  // namespace Game::ProfileTests
