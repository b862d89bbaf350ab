/*
 * Turns a stat's value at a level into the text of the upgrade screen. LookOf finds the style for
 * a stat, and StatStepText takes that look with the stat's row and writes the present value and
 * the next one, or a mark that the last level is reached. Both values go through ValueText, so
 * they are always written in the same style.
 */
#include "game/shop/upgrades/StatValueLooks.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "engine/math/Scalar.h"
#include "game/character/progress/UpgradeList.h"

using namespace Engine;

namespace Game::Character {

void StatValueLook::Describe(TypeBuilder<StatValueLook>& type) {
    type.Field("stat", &StatValueLook::stat);
    type.Field("style", &StatValueLook::style);
    type.Field("suffix", &StatValueLook::suffix);
}

REGISTER_CLASS(StatValueLookList);

StatValueLook StatValueLookList::LookOf(StatsList stat) const {
    const StatValueLook* found = m_Details.FindIf([stat](const StatValueLook& look) { return look.stat == stat; });
    // An unlisted stat still gets a look that carries its own type, with the other fields at their
    // defaults.
    return found ? *found : StatValueLook{.stat = stat};
}

namespace {

int WholePercent(double fraction) {
    // Rounded rather than cut off: 0.29 times 100 comes out just under 29 in floating point, and a
    // plain cast would give 28.
    return static_cast<int>(std::lround(fraction * 100.0));
}

/// One value as the look shows it; `first` is the value at the first level, from which gains and savings count.
std::string ValueText(const StatValueLook& look, float value, float first) {
    // Gains and savings divide by the first value. When it is zero they fall through to the plain
    // number at the end.
    const bool hasBase = first != 0.0f;
    switch (look.style) {
        case StatValueStyle::Percent:
            return fmt::format("{}%", WholePercent(value));
        case StatValueStyle::Gain:
            if (hasBase) {
                // From 1.2 at the first level to 1.5 now is a ratio of 1.25, shown as +25%.
                return fmt::format("+{}%", WholePercent(value / first - 1.0));
            }
            break;
        case StatValueStyle::Saving:
            if (hasBase) {
                // For stats that improve by shrinking: from 10 down to 8 leaves 0.8 of the first
                // value, shown as +20%.
                return fmt::format("+{}%", WholePercent(1.0 - value / first));
            }
            break;
        case StatValueStyle::Amount:
            break;
    }
    // Sums of floats such as 1.4 + 0.2 would otherwise read 1.6000001.
    return Text::FromNumber(std::round(static_cast<double>(value) * 100.0) / 100.0) + look.suffix;
}

}  // namespace

std::string StatStepText(const StatValueLook& look, const StatsMas& row, int level) {
    // Must come before the first value is read below, which an empty row does not have.
    if (row.values.empty()) {
        return "";
    }
    // A level outside the row is brought to its nearest end: with a last level of 5, 9 becomes 5
    // and -2 becomes 0.
    const int current = Math::Clamp(level, 0, row.LastLevel());
    // Taken without the bonus, so that a bonus counts as a gain even at level 0: 100 with a bonus
    // of 10 shows +10%.
    const float first = row.values[0];
    const std::string now = ValueText(look, row.values[current] + row.bonusvalue, first);
    // The last level has no value after it, so this return also keeps the read of current + 1
    // inside the row.
    if (current == row.LastLevel()) {
        return fmt::format("{}  <color=amber>MAX</color>", now);
    }
    const std::string next = ValueText(look, row.values[current + 1] + row.bonusvalue, first);
    return fmt::format("{}  <icon=arrow_forward>  <color=teal>{}</color>", now, next);
}

}  // namespace Game::Character
