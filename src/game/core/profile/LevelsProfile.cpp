/*
 * Keeps each level's record as two separate entries in the profile store, under keys built from
 * the level number and a field name.
 */
#include "game/core/profile/LevelsProfile.h"

#include "game/core/profile/BaseProfile.h"

namespace Game::LevelsProfile {

std::string GetLevelId(int level, std::string_view name) {
    // Level 3 with LevelInfo_StarsCount gives "LevelInfo_3_LevelInfo.StarsCount".
    return fmt::format("LevelInfo_{}_{}", level, name);
}

LevelInfo GetLevelInfo(int level) {
    LevelInfo info;
    // Reading a level that has no entries also stores these defaults.
    info.SetIsAvailable(BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_isAvaiable), false));
    info.SetStarsCount(BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_StarsCount), 0));
    return info;
}

void SetLevelInfo(int level, const LevelInfo& info) {
    BaseProfile::StoreValue(info.IsAvailable(), GetLevelId(level, LevelInfo_isAvaiable));
    BaseProfile::StoreValue(info.StarsCount(), GetLevelId(level, LevelInfo_StarsCount));
}

}  // namespace Game::LevelsProfile
