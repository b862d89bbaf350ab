#include "game/shop/exchange/ExchangeViewController.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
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
    type.State("m_InCurrency", &ExchangeViewController::m_InCurrency);
    type.Method("Increase", &ExchangeViewController::Increase);
    type.Method("Decrease", &ExchangeViewController::Decrease);
    type.Method("Exchange", &ExchangeViewController::Exchange);
}

void ExchangeViewController::OnCreate() {
    m_ExchangeSlider->Changed.Connect(this, &ExchangeViewController::OnSliderValueChanged);
}

void ExchangeViewController::OnEnable() {
    for (const PlayerInfoType type : {m_InCurrencyType, m_OutCurrencyType, PlayerInfoType::VipLvL}) {
        PlayerInfoManager::Instance()->AddOnValueChangedEvent(type, this, &ExchangeViewController::UpdateViews);
    }
    Reset();
}

void ExchangeViewController::OnDisable() {
    if (const Ref<PlayerInfoManager> wallet = PlayerInfoManager::Instance()) {
        for (const PlayerInfoType type : {m_InCurrencyType, m_OutCurrencyType, PlayerInfoType::VipLvL}) {
            wallet->RemoveOnValueChangedEvent(type, this, &ExchangeViewController::UpdateViews);
        }
    }
}

void ExchangeViewController::Reset() {
    m_Processor->Reset();
    m_InCurrency = 0;
    UpdateViews();
}

void ExchangeViewController::OnSliderValueChanged(float steps) {
    m_Processor->SetCurrency(m_Processor->GetStepCurrency() * Math::TruncateToInt(steps));
    if (m_Processor->GetCurrency() != m_InCurrency) {
        m_InCurrency = m_Processor->GetCurrency();
        UpdateViews();
    }
}

void ExchangeViewController::Increase() {
    m_ExchangeSlider->SetValue(m_ExchangeSlider->Value() + 1.0f);
}

void ExchangeViewController::Decrease() {
    m_ExchangeSlider->SetValue(m_ExchangeSlider->Value() - 1.0f);
}

bool ExchangeViewController::CanIncrease() const {
    return m_InCurrency + m_Processor->GetStepCurrency() <= Balance(m_InCurrencyType);
}

bool ExchangeViewController::CanDecrease() const {
    return m_InCurrency >= m_Processor->GetStepCurrency();
}

void ExchangeViewController::Exchange() {
    // Paying shrinks the slider, and with it both amounts.
    const int paid = m_InCurrency;
    const int received = m_Processor->GetExchangeCurrency();
    PlayerInfoManager::Instance()->ChangeInfoValue(m_InCurrencyType, -paid);
    PlayerInfoManager::Instance()->ChangeInfoValue(m_OutCurrencyType, received, true);
    PlayerInfoManager::Instance()->SaveAllInfoValues();
    Reset();
}

int ExchangeViewController::Balance(PlayerInfoType type) const {
    return PlayerInfoManager::Instance()->GetInfoValue(type);
}

void ExchangeViewController::UpdateViews() {
    UpdateSlider();
    UpdateLabels();
    const bool hasAmount = m_Processor->GetExchangeCurrency() > 0;
    m_ExchangeButton->Interactable = hasAmount;
    m_RemainigBalanceRect->SetActive(hasAmount);

    const bool isVip = PlayerInfoManager::VipLevel() > 0;
    m_GetVipButton->SetActive(!isVip);
    m_VipObject->SetActive(isVip);
    m_RemainigBonusOutCurrencyLabel->GetObject().SetActive(isVip);
    m_GetGemButton->SetActive(Balance(m_InCurrencyType) == 0);
}

void ExchangeViewController::UpdateSlider() {
    const int step = m_Processor->GetStepCurrency();
    const int mostSteps = Balance(m_InCurrencyType) / step;
    const int steps = std::min(m_InCurrency / step, mostSteps);
    m_ExchangeSlider->SetRange(0.0f, static_cast<float>(mostSteps));
    m_ExchangeSlider->SetValue(static_cast<float>(steps));
    m_ExchangeSlider->Interactable = CanIncrease() || CanDecrease();
    m_PlusButton->Interactable = CanIncrease();
    m_MinusButton->Interactable = CanDecrease();
}

void ExchangeViewController::UpdateLabels() const {
    const Ref<PlayerInfoManager> wallet = PlayerInfoManager::Instance();
    const int gems = Balance(m_InCurrencyType);
    const int money = Balance(m_OutCurrencyType);
    const int received = m_Processor->GetExchangeCurrency();
    m_BalanceInCurrencyLabel->SetText(FormatNumber(gems));
    m_BalanceOutCurrencyLabel->SetText(FormatNumber(money));
    m_InCurrencyLabel->SetText(FormatNumber(m_InCurrency));
    m_OutCurrencyLabel->SetText(FormatNumber(received));
    m_RemainigBonusOutCurrencyLabel->SetText("+" + FormatNumber(wallet->GetVipAmount(m_OutCurrencyType, received)));

    const int moneyAfter = money + std::min(received, wallet->GetMaxValue(m_OutCurrencyType) - money);
    const std::string withGems = Text::Replace(m_ProfitLabelFormat, "{g}", FormatNumber(gems - m_InCurrency));
    m_ProfitLabel->SetText(Text::Replace(withGems, "{m}", FormatNumber(moneyAfter)));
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
    m_Label->SetText(Text::Join({m_GemIconId, gems, "=", m_MoneyIconId, money}, m_Delimer));
}

}  // namespace Game::Exchange
