/*
 * Runs the panel on which the player chooses how much to exchange, sees the outcome and confirms
 * it. The slider is the single input: the plus and minus buttons only move it, and
 * OnSliderValueChanged has m_Processor turn its position into amounts, after which
 * CalculateCurrency derives the rest and UpdateViews redraws. Changes in the wallet enter through
 * OnBalanceChanged, which is subscribed from OnEnable to OnDisable. UpdateViews moves the slider
 * in turn, so the handler ignores a position that leaves the amount as it was; without that test
 * the two could keep calling each other.
 */
#include "game/shop/exchange/ExchangeViewController.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/utilities/StringsUtility.h"
#include "game/shop/exchange/ExchangeCurrency.h"

using namespace Engine;

namespace Game::Exchange {

using Character::PlayerInfoManager;
using Character::PlayerInfoType;
using StringsUtility::FormatNumber;

REGISTER_CLASS(ExchangeViewController);

void ExchangeViewController::Describe(TypeBuilder<ExchangeViewController>& type) {
    type.Field("m_InCurrencyType", &ExchangeViewController::m_InCurrencyType);
    type.Field("m_OutCurrencyType", &ExchangeViewController::m_OutCurrencyType);
    type.Field("m_Processor", &ExchangeViewController::m_Processor);
    type.Field("m_BalanceInCurrencyLabel", &ExchangeViewController::m_BalanceInCurrencyLabel);
    type.Field("m_BalanceOutCurrencyLabel", &ExchangeViewController::m_BalanceOutCurrencyLabel);
    type.Field("m_InCurrencyLabel", &ExchangeViewController::m_InCurrencyLabel);
    type.Field("m_OutCurrencyLabel", &ExchangeViewController::m_OutCurrencyLabel);
    type.Field("m_RemainigBalanceRect", &ExchangeViewController::m_RemainigBalanceRect);
    type.Field("m_ProfitLabelFormat", &ExchangeViewController::m_ProfitLabelFormat);
    type.Field("m_ProfitLabel", &ExchangeViewController::m_ProfitLabel);
    type.Field("m_RemainigBonusOutCurrencyLabel", &ExchangeViewController::m_RemainigBonusOutCurrencyLabel);
    type.Field("m_ExchangeSlider", &ExchangeViewController::m_ExchangeSlider);
    type.Field("m_ExchangeButton", &ExchangeViewController::m_ExchangeButton);
    type.Field("m_PlusButton", &ExchangeViewController::m_PlusButton);
    type.Field("m_MinusButton", &ExchangeViewController::m_MinusButton);
    type.Field("m_VipObject", &ExchangeViewController::m_VipObject);
    type.Field("m_GetVipButton", &ExchangeViewController::m_GetVipButton);
    type.Field("m_GetGemButton", &ExchangeViewController::m_GetGemButton);
    type.State("m_CurrentInCurrency", &ExchangeViewController::m_CurrentInCurrency);
    type.State("m_CurrentOutCurrency", &ExchangeViewController::m_CurrentOutCurrency);
    type.State("m_InCurrency", &ExchangeViewController::m_InCurrency);
    type.State("m_OutCurrency", &ExchangeViewController::m_OutCurrency);
    type.State("m_OutBonusCurrency", &ExchangeViewController::m_OutBonusCurrency);
    type.State("m_RemainingInCurrency", &ExchangeViewController::m_RemainingInCurrency);
    type.State("m_RemainingOutCurrency", &ExchangeViewController::m_RemainingOutCurrency);
    type.State("m_StepCurrency", &ExchangeViewController::m_StepCurrency);
    type.Method("Increase", &ExchangeViewController::Increase);
    type.Method("Decrease", &ExchangeViewController::Decrease);
    type.Method("Exchange", &ExchangeViewController::Exchange);
}

void ExchangeViewController::OnCreate() {
    m_ExchangeSlider->Changed.Connect(this, &ExchangeViewController::OnSliderValueChanged);
}

void ExchangeViewController::OnEnable() {
    // The VIP level is watched along with the balances because the bonus and the VIP widgets
    // depend on it.
    for (const PlayerInfoType type : {m_InCurrencyType, m_OutCurrencyType, PlayerInfoType::VipLvL}) {
        PlayerInfoManager::Instance()->AddOnValueChangedEvent(type, this, &ExchangeViewController::OnBalanceChanged);
    }
    // Read before Reset, which works out the slider's range and the remaining amounts from these
    // balances.
    m_CurrentInCurrency = Balance(m_InCurrencyType);
    m_CurrentOutCurrency = Balance(m_OutCurrencyType);
    Reset();
}

void ExchangeViewController::OnDisable() {
    // The wallet may already be gone when the panel is disabled, and then there is nothing to
    // unsubscribe from.
    if (const Ref<PlayerInfoManager> wallet = PlayerInfoManager::Instance()) {
        for (const PlayerInfoType type : {m_InCurrencyType, m_OutCurrencyType, PlayerInfoType::VipLvL}) {
            wallet->RemoveOnValueChangedEvent(type, this, &ExchangeViewController::OnBalanceChanged);
        }
    }
}

void ExchangeViewController::OnBalanceChanged() {
    m_CurrentInCurrency = Balance(m_InCurrencyType);
    m_CurrentOutCurrency = Balance(m_OutCurrencyType);
    // The chosen amount is not corrected here. If the new balance no longer covers it,
    // UpdateSlider lowers the slider, and the change handler then lowers the amounts.
    CalculateCurrency();
    UpdateViews();
}

void ExchangeViewController::Reset() {
    // The processor is cleared first, since CalculateCurrency takes the money to receive from it.
    m_Processor->Reset();
    m_InCurrency = 0;
    m_OutCurrency = 0;
    m_OutBonusCurrency = 0;
    // By now m_InCurrency is 0, so the change handler finds no difference and leaves the redraw to
    // the calls below.
    m_ExchangeSlider->SetValue(0.0f);
    CalculateCurrency();
    UpdateViews();
}

void ExchangeViewController::OnSliderValueChanged(float steps) {
    // A position between two steps is cut down to the lower one: at 10 gems a step, 2.7 becomes 20
    // gems. The step size is the one stored by the last UpdateSlider.
    m_Processor->SetCurrency(m_StepCurrency * Math::TruncateToInt(steps));
    if (m_Processor->GetCurrency() != m_InCurrency) {
        m_InCurrency = m_Processor->GetCurrency();
        CalculateCurrency();
        UpdateViews();
    }
}

void ExchangeViewController::CalculateCurrency() {
    const Ref<PlayerInfoManager> wallet = PlayerInfoManager::Instance();
    // Valid only after the processor has been given the current amount; this method does not pass
    // m_InCurrency on to it.
    m_OutCurrency = m_Processor->GetExchangeCurrency();
    m_OutBonusCurrency = wallet->GetVipAmount(m_OutCurrencyType, m_OutCurrency);
    m_RemainingInCurrency = m_CurrentInCurrency - m_InCurrency;
    // The wallet holds no more than its most.
    const int room = std::max(wallet->GetMaxValue(m_OutCurrencyType) - m_CurrentOutCurrency, 0);
    // If the most is 1000 and the player has 950, there is room for 50, so receiving 100 is shown
    // as ending at 1000. A balance already over the most has no room and stays as it is.
    m_RemainingOutCurrency = m_CurrentOutCurrency + std::min(m_OutCurrency, room);
}

void ExchangeViewController::Increase() {
    // Going through the slider makes a button press follow the same path as a drag.
    m_ExchangeSlider->SetValue(m_ExchangeSlider->Value() + 1.0f);
}

void ExchangeViewController::Decrease() {
    m_ExchangeSlider->SetValue(m_ExchangeSlider->Value() - 1.0f);
}

bool ExchangeViewController::CanIncrease() const {
    // Asks whether one more whole step is covered: with 25 gems and 10 a step, this holds at 10
    // but not at 20.
    return m_InCurrency + m_StepCurrency <= m_CurrentInCurrency;
}

bool ExchangeViewController::CanDecrease() const {
    return m_InCurrency - m_StepCurrency >= 0;
}

void ExchangeViewController::Exchange() {
    // Paying shrinks the slider, and with it both amounts.
    const int paid = m_InCurrency;
    const int received = m_OutCurrency;
    // Either change can call OnBalanceChanged and recalculate the members, so only the two copies
    // are used inside. The amount received is passed without m_OutBonusCurrency, which serves the
    // label alone.
    Preferences::Group([&] {
        PlayerInfoManager::Instance()->ChangeInfoValue(m_InCurrencyType, -paid);
        PlayerInfoManager::Instance()->ChangeInfoValue(m_OutCurrencyType, received, true);
    });
    // Clears the choice afterwards, so the next exchange starts from zero with the new balances.
    Reset();
}

int ExchangeViewController::Balance(PlayerInfoType type) const {
    return PlayerInfoManager::Instance()->GetInfoValue(type);
}

void ExchangeViewController::UpdateViews() {
    // Comes first because moving the slider can change the amounts through its handler; the labels
    // and buttons below then use the final values.
    UpdateSlider();
    UpdateLabels();
    const bool hasAmount = m_OutCurrency > 0;
    m_ExchangeButton->Interactable = hasAmount;
    m_RemainigBalanceRect->SetActive(hasAmount);

    const bool isVip = PlayerInfoManager::VipLevel() > 0;
    m_GetVipButton->SetActive(!isVip);
    m_VipObject->SetActive(isVip);
    m_RemainigBonusOutCurrencyLabel->GetObject().SetActive(isVip);
    // Tied to a balance of exactly 0; a player with some gems, but fewer than a step needs, does
    // not see it.
    m_GetGemButton->SetActive(m_CurrentInCurrency == 0);
}

void ExchangeViewController::UpdateSlider() {
    m_StepCurrency = m_Processor->GetStepCurrency();
    // Counts only full steps: 47 gems at 10 a step allow 4. A chosen 60 would be 6 steps and is
    // lowered to 4 below. The divisor is at least 1, as ExchangeConfig demands.
    const int mostSteps = m_CurrentInCurrency / m_StepCurrency;
    const int steps = std::min(m_InCurrency / m_StepCurrency, mostSteps);
    // The range is set before the value, so that the value is placed within the new limits and not
    // the old ones.
    m_ExchangeSlider->SetRange(0.0f, static_cast<float>(mostSteps));
    m_ExchangeSlider->SetValue(static_cast<float>(steps));
    // With less than one step in the wallet and nothing chosen, neither direction is open and the
    // slider is disabled.
    m_ExchangeSlider->Interactable = CanIncrease() || CanDecrease();
    m_PlusButton->Interactable = CanIncrease();
    m_MinusButton->Interactable = CanDecrease();
}

void ExchangeViewController::UpdateLabels() const {
    m_BalanceInCurrencyLabel->SetText(FormatNumber(m_CurrentInCurrency));
    m_BalanceOutCurrencyLabel->SetText(FormatNumber(m_CurrentOutCurrency));
    m_InCurrencyLabel->SetText(FormatNumber(m_InCurrency));
    m_OutCurrencyLabel->SetText(FormatNumber(m_OutCurrency));
    m_RemainigBonusOutCurrencyLabel->SetText("+" + FormatNumber(m_OutBonusCurrency));
    // The closing brace is part of the match, so "{gem}" and "{money}" in the default format are
    // left alone by these two replacements.
    const std::string withGems = Text::Replace(m_ProfitLabelFormat, "{g}", FormatNumber(m_RemainingInCurrency));
    m_ProfitLabel->SetText(Text::Replace(withGems, "{m}", FormatNumber(m_RemainingOutCurrency)));
}

REGISTER_CLASS(ExchangeRateView);

void ExchangeRateView::Describe(TypeBuilder<ExchangeRateView>& type) {
    type.Field("m_Config", &ExchangeRateView::m_Config);
    type.Field("m_GemIconId", &ExchangeRateView::m_GemIconId);
    type.Field("m_MoneyIconId", &ExchangeRateView::m_MoneyIconId);
    type.Field("m_Delimer", &ExchangeRateView::m_Delimer);
    type.Field("m_Label", &ExchangeRateView::m_Label);
}

void ExchangeRateView::OnEnable() {
    const std::string gems = FormatNumber(m_Config->CurrencyMultiplier());
    const std::string money = FormatNumber(m_Config->ExchangeRate());
    // With a space as the delimiter, 10 gems for 500 money reads as the gem icon's id, 10, =, the
    // money icon's id, 500. It is built on enabling, so a later change of the rate shows only the
    // next time.
    m_Label->SetText(Text::Join({m_GemIconId, gems, "=", m_MoneyIconId, money}, m_Delimer));
}

}  // namespace Game::Exchange
