#pragma once

#include <string>
#include <string_view>

namespace Game {

/// How far the player has come in one numbered level.
class LevelInfo {
public:
    int StarsCount() const { return _starsCount; }
    void SetStarsCount(int count) { _starsCount = count; }
    bool IsAvailable() const { return _isAvailable; }
    void SetIsAvailable(bool isAvailable) { _isAvailable = isAvailable; }

private:
    int _starsCount = 0;
    bool _isAvailable = false;
};

/// The level records in the profile store.
namespace LevelsProfile {

// Saved games hold these keys, misspelling included.
inline constexpr std::string_view LevelInfo_isAvaiable = "LevelInfo.isAvaiable";
inline constexpr std::string_view LevelInfo_StarsCount = "LevelInfo.StarsCount";

std::string GetLevelId(int level, std::string_view name);
LevelInfo GetLevelInfo(int level);
void SetLevelInfo(int level, const LevelInfo& info);

}  // namespace LevelsProfile

}  // namespace Game
