/*
 * Holds tasks that wait at no place: a loop counter, a combo count, a purchase and a teleport. The
 * counter and the teleport act within their own start, so the quest can already be on another task
 * when TaskStart returns. The combo and the purchase normally wait for a fitting event and then
 * call MoveOn. What those two switch on, event connections and shop highlights, is undone in
 * Finished.
 */
#include "game/quest/tasks/PlainTasks.h"

#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "game/combat/combos/ComboManager.h"
#include "game/quest/QuestFile.h"
#include "game/quest/Qwest.h"
#include "game/quest/QwestProfile.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItem.h"
#include "game/shop/items/ItemsManager.h"
#include "game/shop/screen/UIHighlightsManager.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Quests {

using Shop::WeaponNameList;
using Weapons::ComboManager;

namespace {

/// None switches the highlights off.
void LeadToItem(Ref<Items::GameItem> item) {
    if (const Ref<Shop::UIHighlightsManager> highlights = Shop::UIHighlightsManager::Instance()) {
        highlights->SetTargetItem(item);
        highlights->ActivateShopButtonsHighlights(static_cast<bool>(item));
    }
}

}  // namespace

void CounterTask::Describe(TypeBuilder<CounterTask>& type) {
    type.Inherits<BaseTask>();
    NameForQuestFile(type);
    type.Field("TaskChecksCount", &CounterTask::TaskChecksCount);
    type.Field("ReturnTask", &CounterTask::ReturnTask);
    type.State("passes", &CounterTask::passes);
}
REGISTER_CLASS(CounterTask);

void CounterTask::Init(Qwest& quest) {
    BaseTask::Init(quest);
    // Each start of the quest counts afresh; without this a replayed quest would leave the loop
    // early.
    passes = 0;
}

void CounterTask::TaskStart() {
    // With a TaskChecksCount of 3 the first two starts go back to ReturnTask and the third moves
    // on; with 1 or less the first start already does. The last pass skips the start dialog.
    if (++passes >= TaskChecksCount) {
        MoveOn();
        return;
    }
    BaseTask::TaskStart();
    CurrentQwest->MoveToTask(ReturnTask.lock().get());
}

void ComboTask::Describe(TypeBuilder<ComboTask>& type) {
    type.Inherits<BaseTask>();
    NameForQuestFile(type);
    type.Field("WeaponDependent", &ComboTask::WeaponDependent);
    type.Field("RequiredWeapon", &ComboTask::RequiredWeapon);
    type.Field("RequiredComboCount", &ComboTask::RequiredComboCount);
    type.State("best", &ComboTask::best);
}
REGISTER_CLASS(ComboTask);

void ComboTask::TaskStart() {
    BaseTask::TaskStart();
    best = 0;
    ComboManager& combos = *ComboManager::Instance();
    auto& counted = WeaponDependent ? combos.WeaponComboEvent : combos.OverallComboEvent;
    counted.Connect(
        this, [this](const Weapons::ComboInfo& combo) { HearCombo(combo.WeaponNameInList, combo.ComboMultiplier); });
}

void ComboTask::HearCombo(WeaponNameList weapon, int count) {
    if (!CanHearEvents()) {
        return;
    }
    // A combo with the wrong weapon hides the meter but leaves the best count as it was.
    // RequiredWeapon is ignored here unless WeaponDependent is set.
    if (WeaponDependent && RequiredWeapon != WeaponNameList::Any && weapon != RequiredWeapon) {
        ComboManager::Instance()->HideComboMeter();
        return;
    }
    ComboManager::Instance()->UpdateComboMeter(count, ComboManager::LabelOf(weapon));
    // The best count never drops within a run: combos of 3, 5 and 2 leave it at 5.
    best = std::max(best, count);
    if (best >= RequiredComboCount) {
        MoveOn();
    }
}

void ComboTask::Finished() {
    BaseTask::Finished();
    ComboManager& combos = *ComboManager::Instance();
    // Both events are released, so this needn't know which one TaskStart chose. The handler holds
    // a bare pointer to the task and must not outlive its run.
    combos.WeaponComboEvent.DisconnectAll(this);
    combos.OverallComboEvent.DisconnectAll(this);
    combos.HideComboMeter();
}

std::string ComboTask::TaskStatus() const {
    return fmt::format("{}\nMax combo achieved with {}: X{}/{}", TaskText, ComboManager::LabelOf(RequiredWeapon), best,
                       RequiredComboCount);
}

void BuyGameItemTask::Describe(TypeBuilder<BuyGameItemTask>& type) {
    type.Inherits<BaseTask>();
    NameForQuestFile(type);
    type.Field("ItemID", &BuyGameItemTask::ItemID);
    type.Field("AddMoneyBeforeStartTask", &BuyGameItemTask::AddMoneyBeforeStartTask);
    type.Field("InGems", &BuyGameItemTask::InGems);
}
REGISTER_CLASS(BuyGameItemTask);

void BuyGameItemTask::TaskStart() {
    BaseTask::TaskStart();
    const Ref<Items::GameItem> item = Items::ItemsManager::Instance()->GetItem(ItemID);
    // An item that can be owned only once and is owned already can't be bought again, so the task
    // ends here, before any money is given.
    if (item->ShopVariables.MaxAmount == 1 && Shop::ShopManager::BoughtAlredy(item)) {
        MoveOn();
        return;
    }
    PayAdvance();
    LeadToItem(item);
}

// The payment and its record are one write, so that a restart neither pays again nor loses what was paid.
void BuyGameItemTask::PayAdvance() const {
    const auto& tasks = CurrentQwest->TasksList;
    // The task's index in the quest's list is its key in the record: the third task is saved under
    // 2. Reordering the list would therefore tie old records to other tasks.
    const int place = static_cast<int>(std::ranges::find(tasks, this, &std::shared_ptr<BaseTask>::get) - tasks.begin());
    if (AddMoneyBeforeStartTask < 1 || QwestProfile::IsAdvancePaid(CurrentQwest->Name, place)) {
        return;
    }
    Preferences::Group([&] {
        UniversalReward{.MoneyReward = AddMoneyBeforeStartTask, .RewardInGems = InGems}.GiveReward();
        QwestProfile::RecordAdvancePaid(CurrentQwest->Name, place);
    });
}

void BuyGameItemTask::BuyItemEvent(Ref<Items::GameItem> item) {
    if (item->ID == ItemID) {
        MoveOn();
    }
}

void BuyGameItemTask::Finished() {
    BaseTask::Finished();
    LeadToItem(nullptr);
}

void TeleportPlayerToPositionTask::Describe(TypeBuilder<TeleportPlayerToPositionTask>& type) {
    type.Inherits<BaseTask>();
    NameForQuestFile(type);
    type.Field("targetPosition", &TeleportPlayerToPositionTask::targetPosition);
    type.Field("targetRotarion", &TeleportPlayerToPositionTask::targetRotarion);
}
REGISTER_CLASS(TeleportPlayerToPositionTask);

void TeleportPlayerToPositionTask::TaskStart() {
    BaseTask::TaskStart();
    // Only a teleport that reports success moves the quest on; otherwise the task stays current.
    if (Character::PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(targetPosition, targetRotarion)) {
        MoveOn();
    }
}

}  // namespace Game::Quests
