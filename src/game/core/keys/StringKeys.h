/*
 * Collects short labels, number patterns, name fragments and coloured rarity names as compile-time
 * constants. Patterns are filled by position, so a changed placeholder must be matched at its
 * callers.
 */
#pragma once

/// Labels and patterns for fmt::format. Colour tags are read by the text widgets.
namespace Game::StringKeys {
// This is an ordinary text of five characters and not a null pointer, so a pointer test does not
// detect it.
inline constexpr const char* null = "@null";
inline constexpr const char* x = "x{0}";
inline constexpr const char* plus = "+{0}";
inline constexpr const char* power = "Power +{0}";
inline constexpr const char* sub = "-{0}";
inline constexpr const char* expFormat = "{0}/{1}";
inline constexpr const char* rankFormat = "#{0}";
inline constexpr const char* times = "{0}/{1}";
inline constexpr const char* splash = "{0}/{1}";
// The tag closes before the slash, so only the first number is coloured: with 3 and 10 the 3 is
// red and "/10" keeps the widget's own colour.
inline constexpr const char* splashRed = "<color=red>{0}</color>/{1}";
inline constexpr const char* splashGreen = "<color=green>{0}</color>/{1}";
inline constexpr const char* toDay = "To Day";
inline constexpr const char* epicColor = "<color=#FF00FF>Epic</color>";
inline constexpr const char* left = "_left";
// Only the last part is set off by an underscore: "a", 2 and 5 give "a2_5".
inline constexpr const char* fragmentID = "{0}{1}_{2}";
inline constexpr const char* version = "Version: {0}.{1}";
inline constexpr const char* levelDefaultPath = "Levels/Level_1";
inline constexpr const char* max = "Max";
inline constexpr const char* stage = "Stage: {0}";
inline constexpr const char* SkillName = "{0}";
// The number is not padded: 7 gives "enemy_7".
inline constexpr const char* enemyKey = "enemy_{0}";
inline constexpr const char* percent = "{0}%";
inline constexpr const char* lv = "lv{0}";
inline constexpr const char* commonColor = "<color=#D9D9D9>Common</color>";
inline constexpr const char* uncommonColor = "<color=#00FF00>UnCommon</color>";
inline constexpr const char* rareColor = "<color=#00FFFF>Rare</color>";
inline constexpr const char* superRareColor = "<color=#6D9EEB>Super Rare</color>";
inline constexpr const char* legendColor = "<color=#FFD966>Legend</color>";
inline constexpr const char* right = "_right";
}  // namespace Game::StringKeys

namespace Game::StringKeyScreenShot {
/// Takes the score, the game's title and a link.
inline constexpr const char* textShare = "Hey! I just score {0} on {1}! Try to beat this! {2}";
}  // namespace Game::StringKeyScreenShot
