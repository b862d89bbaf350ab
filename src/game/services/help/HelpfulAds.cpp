/*
 * Carries out the help that a watched video earns. HelpfullAdsManager picks a component by its
 * HelpType, puts its Question to the player and runs HelpAccepted once the video has finished. The
 * effects reach the player, the quest timer, the last vehicle or the purse through global
 * managers, which must exist by then. Most amounts are shares of a maximum, so they scale with
 * whatever they refill.
 */
#include "game/services/help/HelpfulAds.h"

#include "engine/scene/Essentials.h"
#include "game/app/Rewards.h"
#include "game/character/player/Player.h"
#include "game/pickups/feed/InGameLogManager.h"
#include "game/quest/QwestTimerManager.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/damage/VehicleStatus.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::GlobalComponent::HelpfulAdverts {

namespace {

Character::Player& HelpedPlayer() {
    return *Character::PlayerInteractionsManager::Instance()->Player();
}

}  // namespace

REGISTER_CLASS(HelpfulAds);

void HelpfulAds::Describe(TypeBuilder<HelpfulAds>& type) {
    type.Field("Message", &HelpfulAds::Message);
}

REGISTER_CLASS(HealingAds);

void HealingAds::Describe(TypeBuilder<HealingAds>& type) {
    type.Inherits<HelpfulAds>();
    type.Field("HealProcent", &HealingAds::HealProcent);
}

void HealingAds::HelpAccepted() {
    Character::Player& player = HelpedPlayer();
    // Health below zero is lifted to 1 first, so that the debt does not eat the help. At -20 of
    // 100 with a share of 0.25, the 25 points are added to 1 and not to -20.
    if (player.Health->Current < 0.0f) {
        player.Health->Current = 1.0f;
    }
    player.AddHealth(HealProcent * player.Health->Max);
    // The log shows the share and not the points: 0.25 reads "25% ".
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::HealthPack,
                                                     fmt::format("{}% ", Math::TruncateToInt(HealProcent * 100.0f)));
}

REGISTER_CLASS(TimeAds);

void TimeAds::Describe(TypeBuilder<TimeAds>& type) {
    type.Inherits<HelpfulAds>();
    type.Field("ProcentTime", &TimeAds::ProcentTime);
}

void TimeAds::HelpAccepted() {
    Quests::QwestTimerManager::Instance()->AddAdditionalTimeOfProcentMaxTime(ProcentTime);
}

REGISTER_CLASS(SecondBreathAds);

void SecondBreathAds::Describe(TypeBuilder<SecondBreathAds>& type) {
    type.Inherits<HelpfulAds>();
    type.Field("RecoveryProcent", &SecondBreathAds::RecoveryProcent);
}

void SecondBreathAds::HelpAccepted() {
    Character::CharacterStat& stamina = *HelpedPlayer().stats.stamina;
    // With a share of 0.5 and a maximum of 80 this adds 40, whatever is left at the time.
    stamina.Change(RecoveryProcent * stamina.Max);
}

REGISTER_CLASS(RepairAds);

void RepairAds::Describe(TypeBuilder<RepairAds>& type) {
    type.Inherits<HelpfulAds>();
    type.Field("RepairProcent", &RepairAds::RepairProcent);
}

void RepairAds::HelpAccepted() {
    // Whoever offers this must make sure that there is a last driven vehicle.
    Vehicle::VehicleStatus& status =
        *Character::PlayerInteractionsManager::Instance()->LastDrivableVehicle->GetVehicleStatus();
    status.Repair(RepairProcent * status.Health->Max);
}

REGISTER_CLASS(MoneyAds);

void MoneyAds::Describe(TypeBuilder<MoneyAds>& type) {
    type.Inherits<HelpfulAds>();
    // HelpType returns this field, so several of these components can stand side by side for kinds
    // such as Money and FreeGems. It does not choose the currency; ByGems does.
    type.Field("AdsType", &MoneyAds::AdsType);
    type.Field("AddedMoney", &MoneyAds::AddedMoney);
    type.Field("ByGems", &MoneyAds::ByGems);
}

void MoneyAds::HelpAccepted() {
    Rewards::Pay({ByGems ? CurrencyType::gem : CurrencyType::coin, AddedMoney});
    // Only a payment in coins is announced from here.
    if (!ByGems) {
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Money, std::to_string(AddedMoney));
    }
}

REGISTER_CLASS(AmmoAds);

void AmmoAds::HelpAccepted() {
    HelpedPlayer().AddAmmoForCurrentWeapon();
}

REGISTER_CLASS(RessurectAds);

std::string RessurectAds::Question() const {
    static constexpr std::string_view placeholder = "{price}";
    // Works on a copy, so the message keeps its placeholder for the next price. Only the first
    // placeholder is filled: with a Price of 5, "Pay {price}?" becomes "Pay 5?". A message without
    // one is returned as it is.
    std::string question = Message;
    if (const std::size_t at = question.find(placeholder); at != std::string::npos) {
        question.replace(at, placeholder.size(), std::to_string(Price));
    }
    return question;
}

}  // namespace Game::GlobalComponent::HelpfulAdverts
