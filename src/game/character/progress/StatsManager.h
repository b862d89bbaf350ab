#pragma once

#include <memory>

#include "game/character/progress/CharacterStat.h"
#include "game/character/progress/StatsList.h"

namespace Game::Character {

class UpgradeList;

/// Turns the stored upgrade levels into the values that the hero, his weapons and his vehicles read. Part of `Player`.
class StatsManager final : public Engine::Object {
public:
    static void Describe(Engine::TypeBuilder<StatsManager>& type);

    /// The first that was initialised, for as long as its owner lives.
    static Engine::Ref<StatsManager> Instance() { return instance; }

    /// The stored upgrade level.
    static int GetStat(StatsList stat);
    static void SaveStat(StatsList stat, int level);

    int TimeForFullStaminaRegeneration = 60;  ///< seconds
    std::shared_ptr<CharacterStat> stamina = std::make_shared<CharacterStat>();
    Engine::Ref<UpgradeList> upgradeValues;

    void Init();
    void UpdateSpentPoints();

    /// The stat's value at its upgrade level, with the skins' bonuses; 0 for one without a row.
    float GetPlayerStat(StatsList stat) const;

    /// Brings the stamina's maximum up to date, and refills it when asked.
    void UpdateStats(bool resetCurrent);

private:
    static inline Engine::Ref<StatsManager> instance;
};

}  // namespace Game::Character
