/*
 * Shows a repeating list of daily bonuses and pays one per calendar day. The position in the list
 * and the day of the last claim are read from the profile in `OnCreate`, and written back in the
 * same group as the payment. Opening the panel builds a button for each bonus from a template,
 * selects the current one and uncovers them one after another; a click on a button comes back to
 * the manager, which moves the highlight and rebuilds the reward lines. Closing destroys what
 * opening built. Separately, a routine started with the component may open the newer daily popup.
 */
#include "game/app/daily/DailyBonusesManager.h"

#include "engine/base/Time.h"
#include "engine/base/WallClock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Picture.h"
#include "game/app/Rewards.h"
#include "game/app/UIGame.h"
#include "game/app/daily/PopupDailyReward.h"
#include "game/core/credits/BonusInfoPrimitive.h"
#include "game/core/popups/PopupReward.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/saved/DataManager.h"
#include "game/core/utilities/StringsUtility.h"
#include "game/services/time/TimeManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItem.h"
#include "game/ui/effects/UIColorEffects.h"

using namespace Engine;

namespace Game {

namespace {

// Empties a container but keeps the container itself, so that it can be filled again.
void DestroyChildrenOf(const Transform& parent) {
    for (const Ref<Transform>& child : parent.Children()) {
        Destroy(child->GetObject());
    }
}

}  // namespace

REGISTER_CLASS(DailyBonusUIButton);

void DailyBonusUIButton::Describe(TypeBuilder<DailyBonusUIButton>& type) {
    type.Field("m_Icon", &DailyBonusUIButton::m_Icon);
    type.Field("m_BackGround", &DailyBonusUIButton::m_BackGround);
    type.Field("m_Border", &DailyBonusUIButton::m_Border);
    type.Field("m_Checkmark", &DailyBonusUIButton::m_Checkmark);
    type.Field("m_Holder", &DailyBonusUIButton::m_Holder);
    type.Field("m_GrayAnimation", &DailyBonusUIButton::m_GrayAnimation);
    type.Method("OnClick", &DailyBonusUIButton::OnClick);
}

// `BonusID` must be set before this call, since the look follows from comparing it with
// `currentIndex`. With a current index of 2, buttons 0 and 1 show the check mark, button 2 its
// icon in colour, and those from 3 on their icon in grey. The holder stays hidden until `Reveal`
// reaches the button.
void DailyBonusUIButton::Show(Ref<Sprite> icon, int currentIndex) {
    const bool isPast = BonusID < currentIndex;
    m_Icon->Sprite = icon;
    m_Icon->GetObject().SetActive(!isPast);
    m_Border->GetObject().SetActive(!isPast);
    m_Checkmark->SetActive(isPast);
    m_GrayAnimation->SetBlackWhite(BonusID > currentIndex);
    m_Holder->SetActive(false);
}

void DailyBonusUIButton::SetSelected(bool isSelected, Color background) {
    constexpr Vector3 SelectedScale{1.1f, 1.1f, 1.0f};
    GetTransform().SetLocalScale(isSelected ? SelectedScale : Vector3::One);
    m_BackGround->Color = background;
}

void DailyBonusUIButton::OnClick() {
    m_Manager->SelectBonusUIButton(this);
}

REGISTER_CLASS(DailyBonusesManager);

void DailyBonusesManager::Describe(TypeBuilder<DailyBonusesManager>& type) {
    type.Field("Bonuses", &DailyBonusesManager::Bonuses);
    type.Field("m_ViewPanel", &DailyBonusesManager::m_ViewPanel);
    type.Field("m_ButtonBonusContainer", &DailyBonusesManager::m_ButtonBonusContainer);
    type.Field("m_BonusButtonObject", &DailyBonusesManager::m_BonusButtonObject);
    type.Field("m_InfoPrimitiveMoneyObject", &DailyBonusesManager::m_InfoPrimitiveMoneyObject);
    type.Field("m_InfoPrimitiveGemObject", &DailyBonusesManager::m_InfoPrimitiveGemObject);
    type.Field("m_InfoPrimitiveItemObject", &DailyBonusesManager::m_InfoPrimitiveItemObject);
    type.Field("m_InfoRewardContainer", &DailyBonusesManager::m_InfoRewardContainer);
    type.Field("m_UnSelectColor", &DailyBonusesManager::m_UnSelectColor);
    type.Field("m_SelectColor", &DailyBonusesManager::m_SelectColor);
    type.State("currentBonusIndex", &DailyBonusesManager::currentBonusIndex);
    type.Property("SomeBonusAvailable", &DailyBonusesManager::SomeBonusAvailable);
    type.Method("ShowBonusesPanel", &DailyBonusesManager::ShowBonusesPanel);
    type.Method("HideBonusesPanel", &DailyBonusesManager::HideBonusesPanel);
    type.Method("ProceedCurrentBonus", &DailyBonusesManager::ProceedCurrentBonus);
}

void DailyBonusesManager::OnCreate() {
    // The profile is read once per component; a repeated call would overwrite the indices held in
    // memory.
    if (std::exchange(inited, true)) {
        return;
    }
    const int stored = BaseProfile::ResolveValue(currentBonusIndexKey, 0);
    // The list may have become shorter since the index was stored. With 7 bonuses a stored 9 falls
    // back to 0, and so does any index when the list is empty, which is why later uses still check
    // it.
    currentBonusIndex = todayBonusIndex = Bonuses.HasIndex(stored) ? stored : 0;
    bonusReceivingTime = BaseProfile::ResolveValue<std::int64_t>(bonusReceivingTimeKey, 0);
}

Routine DailyBonusesManager::OpenPopupOnFirstDay() {
    constexpr double DelaySeconds = 3.0;
    // Measured in unscaled time, so a paused game does not hold up the delay.
    const double startedAt = Time::ExactUnscaledNow();
    // A reward that an earlier run left to claim comes first: the one reward window would take this day's in its place,
    // and the earlier reward's claim with it.
    co_await Until([&] { return Time::ExactUnscaledNow() - startedAt >= DelaySeconds && !PopupReward::Instance; });
    // Checked after the wait, so a bonus claimed in the meantime counts. `ShowOncePerRun` adds its
    // own conditions to these.
    if (SomeBonusAvailable() && DataManager::Instance()->DayPrefs().day == 0) {
        PopupDailyReward::ShowOncePerRun();
    }
}

bool DailyBonusesManager::SomeBonusAvailable() const {
    return TimeManager::AnotherDay(bonusReceivingTime);
}

void DailyBonusesManager::ShowBonusesPanel() {
    if (UI::UIGame::Instance()) {
        UI::UIGame::Instance()->Pause();
    }
    // Buttons of an earlier opening go first, or the container would hold two sets.
    DestroyChildrenOf(*m_ButtonBonusContainer);
    List<Ref<DailyBonusUIButton>> buttons;
    for (const DailyBonus& bonus : Bonuses) {
        DailyBonusUIButton& button = *buttons.emplace_back(Instantiate(*m_BonusButtonObject, m_ButtonBonusContainer));
        // The button is already in the list at this point, so the count less one is its own index:
        // the first gets 0. `SelectBonusUIButton` later uses this number to look up the bonus.
        button.BonusID = buttons.Count() - 1;
        button.m_Manager = this;
        button.Show(bonus.Icon, currentBonusIndex);
        button.SetSelected(false, m_UnSelectColor);
    }
    // False when there are no bonuses: the index is then 0 with no button to match.
    if (buttons.HasIndex(currentBonusIndex)) {
        SelectBonusUIButton(buttons[currentBonusIndex]);
    }
    m_ViewPanel->SetActive(true);
    StartRoutine(Reveal(std::move(buttons)));
}

Routine DailyBonusesManager::Reveal(List<Ref<DailyBonusUIButton>> buttons) {
    constexpr float SecondsApart = 0.3f;
    for (const Ref<DailyBonusUIButton>& button : buttons) {
        // `HideBonusesPanel` may have destroyed the buttons during the wait. An empty reference
        // ends the routine instead of being used.
        if (!button) {
            co_return;
        }
        button->m_Holder->SetActive(true);
        co_await RealSeconds(SecondsApart);
    }
}

void DailyBonusesManager::SelectBonusUIButton(Ref<DailyBonusUIButton> button) {
    // The old selection is swapped out before the new one is drawn, so clicking the selected
    // button again first resets it and then highlights it. The reference is empty on the first
    // selection.
    if (const Ref<DailyBonusUIButton> previous = std::exchange(currentSelected, button)) {
        previous->SetSelected(false, m_UnSelectColor);
    }
    button->SetSelected(true, m_SelectColor);
    ShowBonusInfo(button->BonusID);
}

// `index` is not checked and must lie within `Bonuses`; the buttons pass their `BonusID`, which
// does. The lines of the previous choice are removed first. Money and gems get a line even when
// the amount is 0, an item only when the bonus holds a `GameItem`.
void DailyBonusesManager::ShowBonusInfo(int index) {
    const DailyBonus& bonus = Bonuses[index];
    DestroyChildrenOf(*m_InfoRewardContainer);
    Instantiate(*m_InfoPrimitiveMoneyObject, m_InfoRewardContainer).SetLabel(StringsUtility::FormatNumber(bonus.Money));
    Instantiate(*m_InfoPrimitiveGemObject, m_InfoRewardContainer).SetLabel(StringsUtility::FormatNumber(bonus.Gems));
    if (const Ref<Items::GameItem> item = bonus.Item.As<Items::GameItem>()) {
        Instantiate(*m_InfoPrimitiveItemObject, m_InfoRewardContainer).SetIcon(item->ShopVariables.ItemIcon);
    }
}

void DailyBonusesManager::ProceedCurrentBonus() {
    if (SomeBonusAvailable() && Bonuses.HasIndex(todayBonusIndex)) {
        // The group joins the payment and the record of the claim into one write. Written apart, a
        // game stopped between them could keep the reward and still offer the bonus again.
        Preferences::Group([this] { PayTodayBonus(); });
    }
    HideBonusesPanel();
}

// Call it inside a `Preferences::Group` and with a valid `todayBonusIndex`, as
// `ProceedCurrentBonus` does. That check also means the list is not empty, so the remainder below
// never divides by 0.
void DailyBonusesManager::PayTodayBonus() {
    const DailyBonus& bonus = GetTodayBonus();
    Rewards::Pay({CurrencyType::coin, bonus.Money});
    Rewards::Pay({CurrencyType::gem, bonus.Gems});
    if (const Ref<Items::GameItem> item = bonus.Item.As<Items::GameItem>()) {
        Shop::ShopManager::Instance()->Give(item);
    }
    // Wraps at the end of the list: with 7 bonuses, index 6 is followed by 0.
    currentBonusIndex = (todayBonusIndex + 1) % Bonuses.Count();
    // Setting the day here is what makes `SomeBonusAvailable` turn down a second claim on the same
    // date.
    bonusReceivingTime = WallClock::Today().ToFileTime();
    BaseProfile::StoreValue(currentBonusIndex, currentBonusIndexKey);
    BaseProfile::StoreValue(bonusReceivingTime, bonusReceivingTimeKey);
}

void DailyBonusesManager::HideBonusesPanel() {
    if (UI::UIGame::Instance()) {
        // Undoes the pause from `ShowBonusesPanel`. `Resume` also asks for an interstitial, so
        // closing the panel in the game scene can bring one up.
        UI::UIGame::Instance()->Resume();
    }
    m_ViewPanel->SetActive(false);
    DestroyChildrenOf(*m_ButtonBonusContainer);
    DestroyChildrenOf(*m_InfoRewardContainer);
}

}  // namespace Game
