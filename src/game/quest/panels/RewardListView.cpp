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
    static int lastTurn = 0;
    Request request{++lastTurn, std::move(fill)};
    if (IsWanted()) {
        laterRequests.push_back(std::move(request));
        return;
    }
    HoldPause();
    if (DialogSystem::DialogManager::HasInstance()) {
        // The window rises the moment the last closing line is tapped away, not a frame later, so the tap that ends
        // the talk finds it already up (the dialog holds its spare taps back).
        Engine::Signal<>& ended = DialogSystem::DialogManager::Instance()->AllDialogsEnded;
        ended.DisconnectAll(this);
        ended.Connect(this, [this] { TakeTurn(); });
    }
    Begin(std::move(request));
}

void RewardListView::Begin(Request request) {
    turn = request.turn;
    hasRisen = false;
    request.fill();
    TakeTurn();
}

bool RewardListView::IsKeptWaiting() const {
    if (DialogSystem::DialogManager::HasInstance() && DialogSystem::DialogManager::Instance()->IsPlaying()) {
        return true;
    }
    const List<Ref<RewardListView>> views = FindAllInScene<RewardListView>();
    return views.FindIf([this](const Ref<RewardListView>& other) {
        return other != this && other->IsWanted() && other->turn < turn;
    }) != nullptr;
}

void RewardListView::TakeTurn() {
    if (!IsWanted()) {
        return;
    }
    if (!IsKeptWaiting()) {
        Rise();
    } else if (m_ViewPanel->IsSwitchedOn()) {
        m_ViewPanel->SetActive(false);
    }
}

void RewardListView::OnFrame() {
    PausingView::OnFrame();
    TakeTurn();
}

void RewardListView::Rise() {
    if (!std::exchange(hasRisen, true)) {
        // The jingle is the interface's own, so the pause that the window holds, or the shop's, leaves it heard.
        const Vector3 hero = Character::PlayerInteractionsManager::Instance()->GetPlayerPosition();
        PointSoundManager::Instance()->PlaySoundAtPoint(hero, TypeOfSound::GetAchievment);
    }
    HoldPause();
    m_ViewPanel->SetActive(true);
}

void RewardListView::Confirm() {
    m_ViewPanel->SetActive(false);
    if (!laterRequests.empty()) {
        Request next = std::move(laterRequests.front());
        laterRequests.pop_front();
        Begin(std::move(next));
        return;
    }
    turn = 0;
    if (DialogSystem::DialogManager::HasInstance()) {
        DialogSystem::DialogManager::Instance()->AllDialogsEnded.DisconnectAll(this);
    }
    ReleasePause();
}

}  // namespace Game::Quests
