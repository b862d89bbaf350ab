#pragma once

#include <string>

#include "game/character/progress/StatsList.h"
#include "game/core/containers/BaseListScriptable.h"

namespace Game::Character {

struct StatsMas;

/// How a stat's value reads on the upgrade screen.
enum class StatValueStyle {
    Amount,   ///< as it stands: health 120
    Percent,  ///< a fraction as a percentage: armour 0.08 reads 8%
    Gain,     ///< how far above its first level, for a multiplier: damage 1.1 reads +10%
    Saving,   ///< how far below its first level, for a cost or a spread that shrinks: 0.88 reads +12%
};

struct StatValueLook {
    static void Describe(Engine::TypeBuilder<StatValueLook>& type);

    StatsList stat = StatsList::none;
    StatValueStyle style = StatValueStyle::Amount;
    std::string suffix;  ///< after an amount: " HP/s"
};

/// The looks of the stats' values; a stat that is not listed reads as an amount.
class StatValueLookList final : public BaseListScriptable<StatValueLook> {
public:
    StatValueLook LookOf(StatsList stat) const;
};

/// The stat's value at its stored level, skins included, and the value that the next point brings; or the value and
/// "max" once it is at its last level: "100 -> 120".
std::string StatStepText(const StatValueLook& look, const StatsMas& row, int level);

}  // namespace Game::Character
