/*
 * Runs a panel that shows the player's rank beside the next two and sells the next one. Enabling
 * it fetches the managers, draws the cards and subscribes SetupViews to changes of gems and money,
 * so that the button follows the balance until the panel is disabled. SetupViews and Upgrade read
 * the level afresh from PlayerInfoManager and keep no copy of it, while subclasses supply the
 * rank, price, purchase and benefits through virtual methods.
 */
#include "game/shop/exchange/RankViewController.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/utilities/Utils.h"
#include "game/shop/ShopManager.h"
#include "game/shop/screen/ShopElements.h"
#include "game/shop/views/GameItemView.h"

using namespace Engine;

namespace Game::UI {

using Character::PlayerInfoManager;
using Character::PlayerInfoType;

REGISTER_CLASS(VipLevelView);

void VipLevelView::Describe(TypeBuilder<VipLevelView>& type) {
    type.Field("m_VipLevelLabel", &VipLevelView::m_VipLevelLabel);
    type.Field("m_MoneyBonusLabel", &VipLevelView::m_MoneyBonusLabel);
    type.Field("m_ExpBonusLabel", &VipLevelView::m_ExpBonusLabel);
    type.Field("m_UnlockedItemsHolder", &VipLevelView::m_UnlockedItemsHolder);
    type.Field("m_UnlockedItemsContent", &VipLevelView::m_UnlockedItemsContent);
}

void VipLevelView::SetVipLevel(std::string text) {
    m_VipLevelLabel->SetText(std::move(text));
}

void VipLevelView::SetMoneyBonus(std::string text) {
    m_MoneyBonusLabel->SetText(std::move(text));
}

void VipLevelView::SetExpBonus(std::string text) {
    m_ExpBonusLabel->SetText(std::move(text));
}

void VipLevelView::ActivateUnlockItem(bool isShown) {
    m_UnlockedItemsHolder->SetActive(isShown);
}

void RankViewController::Describe(TypeBuilder<RankViewController>& type) {
    type.Field("m_VipRaisePanel", &RankViewController::m_VipRaisePanel);
    type.Field("m_VipMaxPanel", &RankViewController::m_VipMaxPanel);
    type.Field("m_UpgradeButtonHolder", &RankViewController::m_UpgradeButtonHolder);
    type.Field("m_UpgradeButton", &RankViewController::m_UpgradeButton);
    type.Field("m_UpgradeCostLabel", &RankViewController::m_UpgradeCostLabel);
    type.Field("m_GemIconId", &RankViewController::m_GemIconId);
    type.Field("m_MoneyIconId", &RankViewController::m_MoneyIconId);
    type.Field("m_CurrentVipView", &RankViewController::m_CurrentVipView);
    type.Field("m_NextVipView", &RankViewController::m_NextVipView);
    type.Field("m_AfterNextVipView", &RankViewController::m_AfterNextVipView);
    type.Field("m_GameItemViewObject", &RankViewController::m_GameItemViewObject);
    type.Method("Upgrade", &RankViewController::Upgrade);
}

void RankViewController::OnEnable() {
    // Has to come before SetupViews, which returns at once without managers and would leave the
    // cards undrawn.
    Init();
    SetupViews();
    if (m_PlayerInfoManager) {
        m_PlayerInfoManager->AddOnValueChangedEvent(PlayerInfoType::Gems, this, &RankViewController::SetupViews);
        m_PlayerInfoManager->AddOnValueChangedEvent(PlayerInfoType::Money, this, &RankViewController::SetupViews);
    }
}

void RankViewController::OnDisable() {
    if (const Ref<PlayerInfoManager> wallet = PlayerInfoManager::Instance()) {
        wallet->RemoveOnValueChangedEvent(PlayerInfoType::Gems, this, &RankViewController::SetupViews);
        wallet->RemoveOnValueChangedEvent(PlayerInfoType::Money, this, &RankViewController::SetupViews);
    }
}

void RankViewController::Init() {
    m_PlayerInfoManager = PlayerInfoManager::Instance();
    m_ShopManager = Shop::ShopManager::Instance();
}

bool RankViewController::HasManagers() const {
    return m_PlayerInfoManager && m_ShopManager;
}

int RankViewController::CurrentLevel() const {
    return m_PlayerInfoManager->GetInfoValue(Rank());
}

int RankViewController::HighestLevel() const {
    return m_PlayerInfoManager->GetMaxValue(Rank());
}

void RankViewController::Upgrade() {
    // The order of the tests matters: the levels are read through a manager, and OfferFor is asked
    // only about a level that exists, since a subclass may use it as an index.
    if (HasManagers() && CurrentLevel() < HighestLevel() && OfferFor(CurrentLevel() + 1).IsAffordable) {
        Purchase(CurrentLevel() + 1);
    }
    // The subscriptions cover gems and money but not the rank, so this call makes sure that the
    // cards show the level reached by the purchase.
    SetupViews();
}

void RankViewController::SetupViews() {
    if (!HasManagers()) {
        return;
    }
    // With a highest level of 5, a player at 3 sees cards for 3, 4 and 5. At 4 the third card is
    // hidden. At 5 next would be 6, so the maximum panel takes the place of the raise panel.
    const int next = CurrentLevel() + 1;
    const bool canRise = next <= HighestLevel();
    m_VipMaxPanel->SetActive(!canRise);
    m_VipRaisePanel->SetActive(canRise);
    m_UpgradeButtonHolder->SetActive(canRise);
    // Leaves before OfferFor could be asked for a level past the highest; the cards and the price
    // keep their last content.
    if (!canRise) {
        return;
    }
    const Offer offer = OfferFor(next);
    m_UpgradeCostLabel->SetText(fmt::format("{} {}", offer.Cost, offer.IsInGems ? m_GemIconId : m_MoneyIconId));
    m_UpgradeButton->Interactable = offer.IsAffordable;
    FillVipView(*m_CurrentVipView, next - 1);
    FillVipView(*m_NextVipView, next);
    ShowUnlockedItems(next);
    m_AfterNextVipView->GetObject().SetActive(next < HighestLevel());
    // Filled even while hidden, so ShowBenefits can be called with one level more than the
    // highest.
    FillVipView(*m_AfterNextVipView, next + 1);
}

void RankViewController::FillVipView(VipLevelView& view, int level) const {
    view.SetVipLevel(std::to_string(level));
    // The view goes along with the level because a subclass may treat a card by its place, as
    // LevelViewController does with the next one.
    ShowBenefits(view, level);
}

void RankViewController::ShowUnlockedItems(int level) const {
    const List<Ref<Shop::ShopItem>> entries = UnlockedAt(level);
    const Ref<Transform> shelf = m_NextVipView->GetUnlockItemsContent();
    // SetupViews comes here again at each change of balance, so the old icons are removed first or
    // they would pile up.
    ExtensionMethods::DestroyChildrens(*shelf);
    for (const Ref<Shop::ShopItem>& entry : entries) {
        Instantiate(*m_GameItemViewObject, shelf).SetIcon(entry->GameItem->ShopVariables.ItemIcon);
    }
    // With nothing to unlock, the holder is hidden rather than shown empty. The other two cards'
    // holders are not touched.
    m_NextVipView->ActivateUnlockItem(!entries.empty());
}

}  // namespace Game::UI
