/*
 * Supplies the two kinds of rank that can be bought through the hooks of RankViewController: a VIP
 * level sold as a shop item, and a player level sold as experience for gems or money. The base
 * class drives both: it asks for an Offer, draws it, and calls Purchase once its own checks have
 * passed. Neither Purchase checks the balance itself, so both rely on that order.
 */
#include "game/shop/exchange/RankPanels.h"

#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "game/character/progress/LevelManager.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItemBonus.h"

using namespace Engine;

namespace Game::UI {

using Character::LevelManager;
using Character::PlayerInfoManager;
using Character::PlayerInfoType;
using Shop::ShopManager;

REGISTER_CLASS(VipViewController);

void VipViewController::Describe(TypeBuilder<VipViewController>& type) {
    type.Inherits<RankViewController>();
    type.Field("m_VipsGameItems", &VipViewController::m_VipsGameItems);
}

RankViewController::Offer VipViewController::OfferFor(int level) const {
    // The level is the index itself: level 3 is sold by entry 3, so the list needs an entry at
    // each index up to the highest level.
    const Ref<Items::GameItemBonus> item = m_VipsGameItems[level];
    return {item->ShopVariables.price, item->ShopVariables.gemPrice, ShopManager::EnoughMoneyToBuyItem(item)};
}

void VipViewController::Purchase(int level) {
    m_ShopManager->Buy(m_VipsGameItems[level]);
}

void VipViewController::ShowBenefits(VipLevelView& view, int level) const {
    const auto bonus = [this, level](PlayerInfoType type) {
        return fmt::format("<color=orange>+{}%</color>", m_PlayerInfoManager->GetVipMult(type, level));
    };
    view.SetMoneyBonus("MONEY BONUS: " + bonus(PlayerInfoType::Money));
    view.SetExpBonus("EXP BONUS: " + bonus(PlayerInfoType::Experience));
}

List<Ref<Shop::ShopItem>> VipViewController::UnlockedAt(int level) const {
    return m_ShopManager->GetShopItemsByVip(level);
}

REGISTER_CLASS(LevelViewController);

void LevelViewController::Describe(TypeBuilder<LevelViewController>& type) {
    type.Inherits<RankViewController>();
    type.Field("m_InGemCost", &LevelViewController::m_InGemCost);
    type.Field("m_ExpCost", &LevelViewController::m_ExpCost);
}

void LevelViewController::Init() {
    RankViewController::Init();
    m_LevelManager = LevelManager::Instance();
}

// OfferFor and Purchase read m_LevelManager, so without it the base class neither draws the panel
// nor sells.
bool LevelViewController::HasManagers() const {
    return RankViewController::HasManagers() && m_LevelManager;
}

PlayerInfoType LevelViewController::Currency() const {
    return m_InGemCost ? PlayerInfoType::Gems : PlayerInfoType::Money;
}

bool LevelViewController::CanBuyUpgarde(long long cost) const {
    return m_PlayerInfoManager->GetInfoValue(Currency()) >= cost;
}

RankViewController::Offer LevelViewController::OfferFor(int) const {
    // Multiplied in 64 bits, so that a large product does not overflow int. At 3 for a point, a
    // level of 500 points costs 1500.
    const long long cost = static_cast<long long>(m_ExpCost) * m_LevelManager->ExpForNextLevel;
    return {cost, m_InGemCost, CanBuyUpgarde(cost)};
}

void LevelViewController::Purchase(int level) {
    Preferences::Group([&] {
        // The price depends on ExpForNextLevel, so it is worked out before AddExperience, which
        // may change that figure.
        m_PlayerInfoManager->ChangeInfoValue(Currency(), -static_cast<int>(OfferFor(level).Cost));
        m_LevelManager->AddExperience(m_LevelManager->ExpForNextLevel, false);
    });
}

void LevelViewController::ShowBenefits(VipLevelView& view, int) const {
    // The card is recognised by its address; the other two keep the bonus text they already have.
    if (m_NextVipView == &view) {
        view.SetMoneyBonus("SP: <color=orange>+1</color>");
    }
}

List<Ref<Shop::ShopItem>> LevelViewController::UnlockedAt(int level) const {
    return m_ShopManager->GetShopItemsByLevel(level);
}

}  // namespace Game::UI
