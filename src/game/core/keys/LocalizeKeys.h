/*
 * Gathers the interface's wording as compile-time constants, so that callers share one spelling of
 * each text. Texts with numbered braces need arguments from the caller, and the rest are shown as
 * they stand. The reminder texts at the end are aliases of a single constant, which must therefore
 * be declared before them.
 */
#pragma once

/// The English texts of the interface; some are patterns for fmt::format.
namespace Game::LocalizeKeys {

// The percent sign is plain text and nothing is scaled: 45 gives "45%", while 0.45 would give
// "0.45%".
inline constexpr const char* progess = "{0}%";
// The plus sign is fixed in these five bonus texts, so they suit gains only: 5 gives "Crit damage
// +5", but -5 would give "Crit damage +-5".
inline constexpr const char* skillTree_Crit = "Crit damage +{0}";
inline constexpr const char* skillTree_CritRate = "Crit rate +{0}";
inline constexpr const char* skillTree_HP = "HP +{0}";
inline constexpr const char* skillTree_ATK = "Attack +{0}";
inline constexpr const char* skillTree_Def = "Armor +{0}";
// The five conditions follow the same order of stats as the bonuses above. A new stat needs a line
// in both groups.
inline constexpr const char* skillTree_Condition_Crit = "Need Crit level {0}";
inline constexpr const char* skillTree_Condition_CritRate = "Need Crit Rate level {0}";
inline constexpr const char* skillTree_Condition_HP = "Need HP level {0}";
inline constexpr const char* skillTree_Condition_ATK = "Need Attack level {0}";
inline constexpr const char* skillTree_Condition_Def = "Need Armor level {0}";
// Needs two arguments: 2 and 5 give "Stage: 2-5". StringKeys::stage takes only one, so the two
// cannot be exchanged.
inline constexpr const char* stage = "Stage: {0}-{1}";
inline constexpr const char* map = "Map {0}";
inline constexpr const char* coming_soon = "Coming soon!";
inline constexpr const char* max = "Max";
inline constexpr const char* upLevel = "Up Level";
inline constexpr const char* atk = "ATK:{0}";
// The number in each of these four names is the number of dots after the word.
inline constexpr const char* loading_0 = "Loading";
inline constexpr const char* loading_1 = "Loading.";
inline constexpr const char* loading_2 = "Loading..";
inline constexpr const char* loading_3 = "Loading...";
inline constexpr const char* spin = "spin";
inline constexpr const char* notEnoughGold = "Not enough gold!";
inline constexpr const char* iMissYou = "I Miss You!";
inline constexpr const char* powerUp = "Power up +{0}";
inline constexpr const char* point = "{0} point";
inline constexpr const char* level = "Lv.{0}";
inline constexpr const char* tutorialIntro_0_1 =
    "The world is being invaded by evil forces! \nJoin me in the fight against them.";
inline constexpr const char* tutorialIntro_0_2 =
    "Navigation keys: Use them to move away from monsters and then attack them again";
// The compiler joins the adjacent literals, so the space that ends the first one keeps "you" and
// "stronger" apart.
inline constexpr const char* tutorialIntro_0_3 =
    "When killing monsters successfully, they will drop energy pellets, please collect them.\nThey will make you "
    "stronger!";
inline constexpr const char* tutorialIntro_0_4 =
    "Learn skills, to easily defeat monsters. <color=red>IT'S TIME TO FIGHT";

// Titles and contents of the scheduled reminders.
inline constexpr const char* titles_MorningDay2To6 = iMissYou;
// Each reminder name points to the same text, so editing iMissYou changes all of them. To vary one
// reminder, give its name a literal of its own.
inline constexpr const char* titles_AfternoonDay2To6 = iMissYou;
inline constexpr const char* content_MorningDay2To6 = iMissYou;
inline constexpr const char* content_AfternoonDay2To6 = iMissYou;
inline constexpr const char* titles_Level6Unlocked = iMissYou;
inline constexpr const char* titles_Level6Locked = iMissYou;
inline constexpr const char* content_Level6Unlocked = iMissYou;
inline constexpr const char* content_Level6Locked = iMissYou;
inline constexpr const char* titles_SaturdayAndSunday = iMissYou;
inline constexpr const char* content_SaturdayAndSunday = iMissYou;
inline constexpr const char* titles_Morning_Day1 = iMissYou;
inline constexpr const char* content_Morning_Day1 = iMissYou;
inline constexpr const char* titles_Afternoon_Day1 = iMissYou;
inline constexpr const char* content_Afternoon_Day1 = iMissYou;
inline constexpr const char* titles_Day2 = iMissYou;
inline constexpr const char* content_Day2 = iMissYou;
inline constexpr const char* titles_Day3 = iMissYou;
inline constexpr const char* content_Day3 = iMissYou;

}  // namespace Game::LocalizeKeys
