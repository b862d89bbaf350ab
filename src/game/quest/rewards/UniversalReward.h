#pragma once

#include <string>

#include "engine/base/List.h"
#include "engine/base/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Game::Factions {
enum class Faction;
}  // namespace Game::Factions

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game::Quests {

struct FactionRelationReward {
    static void Describe(Engine::TypeBuilder<FactionRelationReward>& type);

    Factions::Faction Faction{};
    float ChangeRelationValue = 0.0f;
};

/// What a quest or an achievement pays.
struct UniversalReward {
    static void Describe(Engine::TypeBuilder<UniversalReward>& type);

    int ExperienceReward = 0;
    int MoneyReward = 0;
    bool RewardInGems = false;  ///< `MoneyReward` is paid in gems
    int ItemRewardID = 0;       ///< of the catalogue; 0 for none
    Engine::List<FactionRelationReward> RelationRewards;

    /// Pays money or gems, experience, the item and the relations, in that order, with a line in the feed for each.
    void GiveReward() const;
    bool IsHaveReward() const;

    /// None when the ID names nothing.
    Engine::Ref<Items::GameItem> Item() const;
};

}  // namespace Game::Quests
