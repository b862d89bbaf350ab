/*
 * Reads the stored upgrade levels into the upgrade table and derives the stamina from it. SaveStat
 * stores a level and then runs Init on the registered instance, which rereads all levels before it
 * recomputes the stamina.
 */
#include "game/character/progress/StatsManager.h"

#include "game/character/progress/UpgradeList.h"
#include "game/core/CoreLinks.h"
#include "game/core/profile/BaseProfile.h"

using namespace Engine;

namespace Game::Character {

static const bool areStatsLinked = CoreLinks::Register(
    [](CoreLinks& links) { links.ResetProgress[ProgressOwner::Stats] = &BaseProfile::ClearValuesNamedBy<StatsList>; });

void StatsManager::Describe(TypeBuilder<StatsManager>& type) {
    type.Field("TimeForFullStaminaRegeneration", &StatsManager::TimeForFullStaminaRegeneration);
    type.Field("stamina", &StatsManager::stamina);
    type.Field("upgradeValues", &StatsManager::upgradeValues);
}

int StatsManager::GetStat(StatsList stat) {
    return BaseProfile::ResolveValue(EnumName(stat), 0);
}

void StatsManager::SaveStat(StatsList stat, int level) {
    BaseProfile::StoreValue(level, EnumName(stat));
    // Without an instance the level is only stored, and the next Init picks it up. With one,
    // saving any stat also refills the stamina.
    if (instance) {
        instance->Init();
    }
}

void StatsManager::Init() {
    if (!instance) {
        instance = this;
    }
    UpdateSpentPoints();
    UpdateStats(true);
}

void StatsManager::UpdateSpentPoints() {
    for (StatsMas& row : *upgradeValues) {
        row.SpentPoints = GetStat(row.stat);
    }
}

float StatsManager::GetPlayerStat(StatsList stat) const {
    const StatsMas* row = upgradeValues->GetStatMas(stat);
    return row ? row->ActualValue() : 0.0f;
}

void StatsManager::UpdateStats(bool resetCurrent) {
    const float maximum = GetPlayerStat(StatsList::Stamina);
    stamina->Setup(resetCurrent ? maximum : stamina->Current, maximum);
    // A maximum of 120 over 60 seconds regenerates 2 per second; the time must not be 0.
    stamina->RegenPerSecond = maximum / static_cast<float>(TimeForFullStaminaRegeneration);
}

}  // namespace Game::Character
