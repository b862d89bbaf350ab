#pragma once

#include "game/character/progress/StatsList.h"
#include "game/core/containers/BaseListScriptable.h"

namespace Engine {
class Sprite;
}

namespace Game::Character {

/// How a stat is presented to the player.
struct StatIcon {
    static void Describe(Engine::TypeBuilder<StatIcon>& type);

    Engine::Ref<Engine::Sprite> icon;
    StatsList statType = StatsList::Health;
    std::string statShowName;
    float statMinBonusValue = 0.0f;  ///< the range of the bar that shows a skin's bonus
    float statMaxBonusValue = 0.0f;

    Engine::Ref<Engine::Sprite> Icon() const { return icon; }
    StatsList StatType() const { return statType; }
    const std::string& ShowedName() const { return statShowName; }
    float StatMinBonusValue() const { return statMinBonusValue; }
    float StatMaxBonusValue() const { return statMaxBonusValue; }
};

class StatIconList final : public BaseListScriptable<StatIcon> {
public:
    /// An empty one for a stat that is not listed.
    StatIcon GetDefinition(StatsList stat) const;
};

/// One tab of the upgrade screen, and the stats that it shows.
class UpgradeGroup final : public BaseListScriptable<StatsList> {
public:
    static void Describe(Engine::TypeBuilder<UpgradeGroup>& type);

    Engine::Ref<Engine::Sprite> m_Icon;
};

}  // namespace Game::Character
