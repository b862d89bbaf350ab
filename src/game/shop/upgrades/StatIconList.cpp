/*
 * Looks up how a stat is presented, by a search through the list's entries, and describes the
 * groups of stats that make up the upgrade screen's tabs.
 */
#include "game/shop/upgrades/StatIconList.h"

#include "engine/render/Sprite.h"

using namespace Engine;

namespace Game::Character {

void StatIcon::Describe(TypeBuilder<StatIcon>& type) {
    type.Field("icon", &StatIcon::icon);
    type.Field("statType", &StatIcon::statType);
    type.Field("statShowName", &StatIcon::statShowName);
    type.Field("statMinBonusValue", &StatIcon::statMinBonusValue);
    type.Field("statMaxBonusValue", &StatIcon::statMaxBonusValue);
}

REGISTER_CLASS(StatIconList);

StatIcon StatIconList::GetDefinition(StatsList stat) const {
    // The first entry for the stat wins, so a second one for the same stat is never reached.
    const StatIcon* found = m_Details.FindIf([stat](const StatIcon& entry) { return entry.statType == stat; });
    // A copy is returned, so changing it leaves the list alone. The empty one has Health as its
    // type, whichever stat was asked for; judge it by its missing icon or name.
    return found ? *found : StatIcon{};
}

REGISTER_CLASS(UpgradeGroup);

void UpgradeGroup::Describe(TypeBuilder<UpgradeGroup>& type) {
    type.Inherits<BaseListScriptable>();
    type.Field("m_Icon", &UpgradeGroup::m_Icon);
}

}  // namespace Game::Character
