#include "game/quest/panels/RewardListView.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/credits/BonusInfoPrimitive.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/core/utilities/StringsUtility.h"
#include "game/core/utilities/Utils.h"
#include "game/dialog/DialogManager.h"
#include "game/quest/rewards/UniversalReward.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItem.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Quests {

namespace {

std::string WithVipBonus(Character::PlayerInfoType kind, int amount) {
    return StringsUtility::FormatNumber(amount + Character::PlayerInfoManager::Instance()->GetVipAmount(kind, amount));
}

}  // namespace

void RewardListView::Describe(TypeBuilder<RewardListView>& type) {
    type.Inherits<PausingView>();
    type.Field("m_ViewPanel", &RewardListView::m_ViewPanel);
    type.Field("m_Card", &RewardListView::m_Card);
    type.Field("m_RewardContent", &RewardListView::m_RewardContent);
    type.Field("m_InfoPrimitiveMoneyObject", &RewardListView::m_InfoPrimitiveMoneyObject);
    type.Field("m_InfoPrimitiveGemObject", &RewardListView::m_InfoPrimitiveGemObject);
    type.Field("m_InfoPrimitiveItemObject", &RewardListView::m_InfoPrimitiveItemObject);
    type.Field("m_InfoPrimitiveEXPObject", &RewardListView::m_InfoPrimitiveEXPObject);
    type.Method("Confirm", &RewardListView::Confirm);
}
REGISTER_CLASS(RewardListView);

void RewardListView::ClearEntries() {
    ExtensionMethods::DestroyChildrens(*m_RewardContent);
}

BonusInfoPrimitive& RewardListView::AddEntry(const BonusInfoPrimitive& prefab, const std::string& label) {
    BonusInfoPrimitive& entry = Instantiate(prefab, m_RewardContent);
    entry.SetLabel(label);
    return entry;
}

void RewardListView::AddItemEntry(const Items::GameItem& item) {
    AddEntry(*m_InfoPrimitiveItemObject, item.ShopVariables.Name).SetIcon(item.ShopVariables.ItemIcon);
}

void RewardListView::ListRewards(const UniversalReward& reward) {
    using Character::PlayerInfoType;
    ClearEntries();
    if (reward.MoneyReward >= 1 && reward.RewardInGems) {
        AddEntry(*m_InfoPrimitiveGemObject, WithVipBonus(PlayerInfoType::Gems, reward.MoneyReward));
    } else if (reward.MoneyReward >= 1) {
        AddEntry(*m_InfoPrimitiveMoneyObject, WithVipBonus(PlayerInfoType::Money, reward.MoneyReward));
    }
    if (reward.ExperienceReward >= 1) {
        AddEntry(*m_InfoPrimitiveEXPObject, WithVipBonus(PlayerInfoType::Experience, reward.ExperienceReward));
    }
    if (const Ref<Items::GameItem> item = reward.Item()) {
        AddItemEntry(*item);
    }
}

void RewardListView::Open(std::function<void()> fill) {
    // In the shop a purchase may go on to ask where the item goes, in this same frame; the window waits a frame to
    // see, so that it never lies over that question.
    if (isUp || Shop::ShopManager::IsOpen()) {
        laterRequests.push_back(std::move(fill));
        return;
    }
    Rise(fill);
}

bool RewardListView::MayRise() {
    return !Shop::ShopManager::IsChoosingSlot();
}

void RewardListView::RiseNextRequest() {
    const std::function<void()> next = std::move(laterRequests.front());
    laterRequests.pop_front();
    Rise(next);
}

void RewardListView::Rise(const std::function<void()>& fill) {
    isUp = true;
    fill();
    // The jingle is the interface's own, so the pause that the window holds, or the shop's or a talk's, leaves it
    // heard.
    const Vector3 hero = Character::PlayerInteractionsManager::Instance()->GetPlayerPosition();
    PointSoundManager::Instance()->PlaySoundAtPoint(hero, TypeOfSound::GetAchievment);
    HoldPause();
    PlaceCard();
    m_ViewPanel->SetActive(true);
    if (DialogSystem::DialogManager::HasInstance()) {
        // The card comes up the moment the last line is tapped away, not a frame later, so the tap that ends the talk
        // finds it already there (the talk holds its spare taps back).
        Engine::Signal<>& ended = DialogSystem::DialogManager::Instance()->AllDialogsEnded;
        ended.DisconnectAll(this);
        ended.Connect(this, [this] { PlaceCard(); });
    }
}

void RewardListView::OnFrame() {
    PausingView::OnFrame();
    if (isUp) {
        PlaceCard();
    } else if (!laterRequests.empty() && MayRise()) {
        RiseNextRequest();
    }
}

void RewardListView::PlaceCard() {
    // The card comes up, by its own entrance, once no talk lies over it.
    const bool isTalkedOver =
        DialogSystem::DialogManager::HasInstance() && DialogSystem::DialogManager::Instance()->IsPlaying();
    if (m_Card->IsSwitchedOn() == isTalkedOver) {
        m_Card->SetActive(!isTalkedOver);
    }
}

void RewardListView::Confirm() {
    m_ViewPanel->SetActive(false);
    OnWindowClosed();
    if (!laterRequests.empty() && MayRise()) {
        RiseNextRequest();
        return;
    }
    isUp = false;
    if (DialogSystem::DialogManager::HasInstance()) {
        DialogSystem::DialogManager::Instance()->AllDialogsEnded.DisconnectAll(this);
    }
    ReleasePause();
}

}  // namespace Game::Quests
