/*
 * Pays out a reward: amounts of money or gems and of experience, an item of the catalogue, and
 * changes in how factions regard the player. GiveReward and IsHaveReward test the same thresholds,
 * and both find the item through Item, so a new kind of reward has to be added to both.
 */
#include "game/quest/rewards/UniversalReward.h"

#include "engine/scene/Essentials.h"
#include "game/character/progress/LevelManager.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/factions/FactionsManager.h"
#include "game/pickups/feed/InGameLogManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/ItemsManager.h"

using namespace Engine;

namespace Game::Quests {

using Character::PlayerInfoManager;
using Character::PlayerInfoType;

namespace {

/// "100", or "100 + 10" for a player with a VIP level.
void AnnounceAmount(MessageType message, int amount, PlayerInfoType bonusKind) {
    std::string text = std::to_string(amount);
    if (PlayerInfoManager::VipLevel() >= 1) {
        const float percent = PlayerInfoManager::Instance()->GetVipMult(bonusKind);
        // The multiplier is a percentage: 20 on an amount of 250 gives 20 * 250 / 100 = 50, shown
        // as "250 + 50". The sum is not rounded, so 15 on 50 reads "50 + 7.5". This is only the
        // text; the callers pay separately and pass on the plain amount.
        text += fmt::format(" + {}", percent * static_cast<float>(amount) / 100.0f);
    }
    InGameLogManager::Instance()->RegisterNewMessage(message, text);
}

}  // namespace

void FactionRelationReward::Describe(TypeBuilder<FactionRelationReward>& type) {
    type.Field("Faction", &FactionRelationReward::Faction);
    type.Field("ChangeRelationValue", &FactionRelationReward::ChangeRelationValue);
}

void UniversalReward::Describe(TypeBuilder<UniversalReward>& type) {
    type.Field("ExperienceReward", &UniversalReward::ExperienceReward);
    type.Field("MoneyReward", &UniversalReward::MoneyReward);
    type.Field("RewardInGems", &UniversalReward::RewardInGems);
    type.Field("ItemRewardID", &UniversalReward::ItemRewardID);
    type.Field("RelationRewards", &UniversalReward::RelationRewards);
}

void UniversalReward::GiveReward() const {
    // MoneyReward holds either currency, so one reward pays gems or money but not both; zero and
    // negative amounts pay nothing.
    if (MoneyReward >= 1 && RewardInGems) {
        AnnounceAmount(MessageType::Gems, MoneyReward, PlayerInfoType::Money);
        PlayerInfoManager::AddGems(MoneyReward);
    } else if (MoneyReward >= 1) {
        AnnounceAmount(MessageType::Money, MoneyReward, PlayerInfoType::Money);
        PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, MoneyReward, true);
    }
    if (ExperienceReward >= 1) {
        Character::LevelManager::Instance()->AddExperience(ExperienceReward, true);
        AnnounceAmount(MessageType::Experience, ExperienceReward, PlayerInfoType::Experience);
    }
    if (const Ref<Items::GameItem> item = Item()) {
        Shop::GiveItemOrRefill(*item);
    }
    for (const FactionRelationReward& relation : RelationRewards) {
        Factions::FactionsManager::Instance()->ChangePlayerRelations(relation.Faction, relation.ChangeRelationValue);
        // Saved after each change, so a reward without relations saves nothing.
        Factions::FactionsManager::Instance()->SavePlayerRelations();
    }
}

Ref<Items::GameItem> UniversalReward::Item() const {
    // 0 is answered here, without asking the catalogue.
    return ItemRewardID == 0 ? nullptr : Items::ItemsManager::Instance()->GetItem(ItemRewardID);
}

bool UniversalReward::IsHaveReward() const {
    // An entry for a faction counts as a reward even if its change is 0.
    return MoneyReward >= 1 || ExperienceReward >= 1 || Item() || !RelationRewards.empty();
}

}  // namespace Game::Quests
