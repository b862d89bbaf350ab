/*
 * Shows the daily rewards as a row of cells and pays the selected one, singly or doubled for a
 * video. Each cell reads its state straight from the saved game and, when its day can be claimed,
 * selects itself through the callback given to it by the popup. The selection decides whether the
 * claim buttons are visible and what `Claim` pays. The claim itself happens in the callback of the
 * reward window, after which the cell is redrawn and the popup closes behind a short input block.
 */
#include "game/app/daily/PopupDailyReward.h"

#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "game/app/Manager.h"
#include "game/app/Rewards.h"
#include "game/app/popups/PopupBlockOperation.h"
#include "game/core/popups/ItemReward.h"
#include "game/core/popups/PopupReward.h"
#include "game/core/saved/DataManager.h"

using namespace Engine;

namespace Game {

namespace {

// Indexed by day from 0, side by side with the saved days and the cells: index 5, shown as "Day
// 6", gives 125 gems, or 250 with a video.
const List<RewardInfo> DayRewards{{CurrencyType::coin, 2000}, {CurrencyType::coin, 3000}, {CurrencyType::coin, 4000},
                                  {CurrencyType::coin, 6000}, {CurrencyType::coin, 50},   {CurrencyType::gem, 125},
                                  {CurrencyType::gem, 175}};

// Returns the saved list itself, not a copy, so a `Claim` on one of its entries changes the saved
// game's data in memory. Storing it is a separate step.
List<DailyRewardPrefs>& SavedDays() {
    return DataManager::Instance()->GameDailyRewardPrefs().lstDailyRewardPrefs;
}

}  // namespace

REGISTER_CLASS(ItemDailyReward);

void ItemDailyReward::Describe(TypeBuilder<ItemDailyReward>& type) {
    type.Field("objHighlight", &ItemDailyReward::objHighlight);
    type.Field("objTick", &ItemDailyReward::objTick);
    type.Field("txtDay", &ItemDailyReward::txtDay);
    type.Field("txtCurrency", &ItemDailyReward::txtCurrency);
    type.State("rewardInfo", &ItemDailyReward::rewardInfo);
}

// The day, reward and callback are set before `UpdateUI`, which uses all three and may call the
// callback at once.
void ItemDailyReward::Init(int day, RewardInfo reward, Selection select) {
    id = day;
    rewardInfo = reward;
    OnClickItemDailyReward = std::move(select);
    UpdateUI();
}

// Looks the entry up afresh each time instead of keeping a reference. `id` is not checked here;
// `PopupDailyReward::UpdateUI` initialises only cells whose day exists.
DailyRewardPrefs& ItemDailyReward::DailyRewardPrefs() const {
    return SavedDays()[id];
}

// Needs `Init` first: a day that can be claimed calls the selection callback, and calling an empty
// `std::function` throws.
void ItemDailyReward::UpdateUI() {
    txtDay->SetText(fmt::format("Day {0}", id + 1));
    txtCurrency->SetText(ItemReward::CaptionOf(rewardInfo));
    objTick->SetActive(DailyRewardPrefs().IsClaim());
    objHighlight->SetActive(DailyRewardPrefs().CanClaim());
    if (DailyRewardPrefs().CanClaim()) {
        OnClickItemDailyReward(*this);
    }
}

REGISTER_CLASS(PopupDailyReward);

void PopupDailyReward::Describe(TypeBuilder<PopupDailyReward>& type) {
    type.Inherits<BasePopup>();
    type.Field("lstItemDailyReward", &PopupDailyReward::lstItemDailyReward);
    type.Field("objButtonClaimNow", &PopupDailyReward::objButtonClaimNow);
    type.Field("objButtonClaimVideo", &PopupDailyReward::objButtonClaimVideo);
    type.State("ItemDailyReward", &PopupDailyReward::ItemDailyReward);
    type.Method("ButtonClaimNow", &PopupDailyReward::ButtonClaimNow);
    type.Method("ButtonVideo", &PopupDailyReward::ButtonVideo);
    type.Method("ButtonClose", &PopupDailyReward::ButtonClose);
}

void PopupDailyReward::ShowOncePerRun() {
    // The order matters: the flag is set only when there is a reward, so a call that finds none
    // does not use up the one showing of this run.
    if (DataManager::Instance()->GameDailyRewardPrefs().HadReward() &&
        !std::exchange(Manager::Instance()->isShowDailyRewardOneTime, true)) {
        Show();
    }
}

void PopupDailyReward::Init() {
    BasePopup::Init();
    UpdateUI();
}

void PopupDailyReward::OnDisable() {
    // Closing ends the routine that would have sent the blocker away.
    PopupBlockOperation::Dismiss();
}

void PopupDailyReward::UpdateUI() {
    // Starts with nothing selected, so the claim buttons stay hidden unless a cell selects itself
    // below. If several do, each replaces the one before, and the last remains.
    Select(nullptr);
    for (int day = 0; day < lstItemDailyReward.Count(); ++day) {
        // A cell needs both a saved day and a reward. With 5 saved days, cells 5 and 6 are hidden
        // and never initialised.
        const bool exists = SavedDays().HasIndex(day) && DayRewards.HasIndex(day);
        if (exists) {
            // `Game::` is needed because the member `ItemDailyReward` hides the type of the same
            // name inside this class.
            lstItemDailyReward[day]->Init(day, DayRewards[day], [this](Game::ItemDailyReward& cell) { Select(cell); });
        }
        lstItemDailyReward[day]->GetObject().SetActive(exists);
    }
}

void PopupDailyReward::Select(Ref<Game::ItemDailyReward> cell) {
    ItemDailyReward = cell;
    objButtonClaimNow->SetActive(static_cast<bool>(cell));
    objButtonClaimVideo->SetActive(static_cast<bool>(cell));
}

void PopupDailyReward::ButtonVideo() {
    // The popup is passed as the owner, so the callback, which uses `this`, does not run once the
    // popup is gone.
    Rewards::ForVideo(*this, [this] { Claim(2); });
}

void PopupDailyReward::Claim(int multiplier) {
    // Covers a video that ends after the selection was cleared or the day was claimed.
    if (!ItemDailyReward || !ItemDailyReward->DailyRewardPrefs().CanClaim()) {
        return;
    }
    const RewardInfo reward{ItemDailyReward->rewardInfo.rewardType, ItemDailyReward->rewardInfo.number * multiplier};
    // A watched video has paid for the doubled reward: the day is claimed at once, in the write that stores the reward
    // as owed, so that a game stopped before the player claims it offers it at the next start. Without a video the
    // day stays to be claimed until he does.
    const bool isWatched = multiplier > 1;
    if (isWatched) {
        // The claim comes before `Owe`, because `Owe` writes the saved game with the changes made
        // so far. The other way round, the owed reward could be stored with its day still open.
        ItemDailyReward->DailyRewardPrefs().Claim();
        Rewards::Owe(reward);
    }
    // The cell and reward are captured by value: the selection may change before the player
    // claims, and `PayOwed` must get the very currency and amount that were owed.
    PopupReward::Show({reward}, [self = Ref<PopupDailyReward>(this), cell = ItemDailyReward, reward, isWatched] {
        if (isWatched) {
            Rewards::PayOwed(reward);
        } else {
            Preferences::Group([&] {
                Rewards::Pay(reward);
                cell->DailyRewardPrefs().Claim();
                // Here nothing has stored the claimed day yet, unlike after a video, where `Owe`
                // did. Inside the group it is written together with the payment.
                DataManager::Instance()->StoreRecord();
            });
        }
        cell->UpdateUI();
        // Hides the claim buttons for the time that the popup still lingers.
        self->Select(nullptr);
        self->StartRoutine(self->Leave());
    });
}

// The block is asked for with 2 seconds but normally taken away after half a second, just before
// the popup closes. If the popup is closed sooner, `OnDisable` removes it.
Routine PopupDailyReward::Leave() {
    constexpr float BlockSeconds = 2.0f;
    constexpr float LingerSeconds = 0.5f;
    PopupBlockOperation::Show(BlockSeconds);
    co_await RealSeconds(LingerSeconds);
    PopupBlockOperation::Dismiss();
    Dismiss();
}

}  // namespace Game
