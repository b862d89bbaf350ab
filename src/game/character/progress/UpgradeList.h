#pragma once

#include "game/character/progress/StatsList.h"
#include "game/core/containers/BaseListScriptable.h"

namespace Game::Character {

/// One row of the upgrade table.
struct StatsMas {
    static void Describe(Engine::TypeBuilder<StatsMas>& type);

    static constexpr int UsualLevelCount = 6;

    std::string name;
    StatsList stat = StatsList::Health;
    Engine::List<float> values = Engine::List<float>(UsualLevelCount);  ///< the stat at each upgrade level, from 0
    int SpentPoints = 0;                                                ///< the upgrade level
    float bonusvalue = 0.0f;                                            ///< what the worn skins add

    int LastLevel() const { return values.Count() - 1; }
    float ActualValue() const;
};

/// The upgrade table: a row for each stat that the game reads.
class UpgradeList final : public BaseListScriptable<StatsMas> {
public:
    /// Null for a stat without a row.
    StatsMas* GetStatMas(StatsList stat);
    void ResetBonusValues();
};

}  // namespace Game::Character
