/*
 * Looks up a stat's row in the upgrade table and works out its value from the upgrade level and
 * the skins' bonus.
 */
#include "game/character/progress/UpgradeList.h"

#include "engine/math/Scalar.h"
#include "game/character/progress/StatAttribute.h"

using namespace Engine;

namespace Game::Character {

void StatAttribute::Describe(TypeBuilder<StatAttribute>& type) {
    type.Field("statType", &StatAttribute::statType);
    type.Field("value", &StatAttribute::value);
}

void StatsMas::Describe(TypeBuilder<StatsMas>& type) {
    type.Field("stat", &StatsMas::stat);
    type.Field("values", &StatsMas::values);
    type.Field("name", &StatsMas::name);
    type.State("SpentPoints", &StatsMas::SpentPoints);
    type.State("bonusvalue", &StatsMas::bonusvalue);
}

float StatsMas::ActualValue() const {
    // The level is held to the table: with six values, 9 spent points read the last one, at index
    // 5. The row needs at least one value, since an empty list has no valid index.
    return values[Math::Clamp(SpentPoints, 0, LastLevel())] + bonusvalue;
}

REGISTER_CLASS(UpgradeList);

StatsMas* UpgradeList::GetStatMas(StatsList stat) {
    return m_Details.FindIf([stat](const StatsMas& row) { return row.stat == stat; });
}

void UpgradeList::ResetBonusValues() {
    for (StatsMas& row : m_Details) {
        row.bonusvalue = 0.0f;
    }
}

}  // namespace Game::Character
