#pragma once

#include "engine/scene/Component.h"
#include "game/character/progress/PlayerInfoType.h"

namespace Engine {
class Button;
class Label;
class Slider;
}  // namespace Engine

namespace Game::Exchange {

class ExchangeConfig;
class ExchangeCurrency;

/// The panel on which gems are turned into money, with the VIP bonus on top.
class ExchangeViewController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ExchangeViewController>& type);

    Character::PlayerInfoType m_InCurrencyType = Character::PlayerInfoType::Gems;
    Character::PlayerInfoType m_OutCurrencyType = Character::PlayerInfoType::Money;
    Engine::Ref<ExchangeCurrency> m_Processor;
    Engine::Ref<Engine::Label> m_BalanceInCurrencyLabel;
    Engine::Ref<Engine::Label> m_BalanceOutCurrencyLabel;
    Engine::Ref<Engine::Label> m_InCurrencyLabel;
    Engine::Ref<Engine::Label> m_OutCurrencyLabel;
    Engine::Ref<Engine::SceneObject> m_RemainigBalanceRect;  ///< shown while there is something to exchange

    /// "{g}" and "{m}" become the gems and the money that the player would have afterwards.
    std::string m_ProfitLabelFormat = "{gem}  {g} {down}  {money}  {m} {up}";
    Engine::Ref<Engine::Label> m_ProfitLabel;
    Engine::Ref<Engine::Label> m_RemainigBonusOutCurrencyLabel;
    Engine::Ref<Engine::Slider> m_ExchangeSlider;  ///< counts steps
    Engine::Ref<Engine::Button> m_ExchangeButton;
    Engine::Ref<Engine::Button> m_PlusButton;
    Engine::Ref<Engine::Button> m_MinusButton;
    Engine::Ref<Engine::SceneObject> m_VipObject;     ///< shown to a VIP
    Engine::Ref<Engine::SceneObject> m_GetVipButton;  ///< and to anyone else
    Engine::Ref<Engine::SceneObject> m_GetGemButton;  ///< shown to a player without gems

    void Reset();
    void Increase();
    void Decrease();
    bool CanIncrease() const;
    bool CanDecrease() const;
    void Exchange();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnSliderValueChanged(float steps);

private:
    int Balance(Character::PlayerInfoType type) const;
    void OnBalanceChanged();
    void CalculateCurrency();
    void UpdateViews();
    void UpdateLabels() const;
    void UpdateSlider();

    int m_CurrentInCurrency = 0;   ///< the player's gems
    int m_CurrentOutCurrency = 0;  ///< the player's money
    int m_InCurrency = 0;          ///< gems to pay
    int m_OutCurrency = 0;         ///< money to receive
    int m_OutBonusCurrency = 0;    ///< the VIP's money on top
    int m_RemainingInCurrency = 0;
    int m_RemainingOutCurrency = 0;  ///< without the bonus
    int m_StepCurrency = 1;          ///< gems in one step of the slider
};

/// Shows the rate: a gem icon, the gems of a step, an equals sign, a money icon and the money.
class ExchangeRateView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ExchangeRateView>& type);

    Engine::Ref<ExchangeConfig> m_Config;
    std::string m_GemIconId;
    std::string m_MoneyIconId;
    std::string m_Delimer = " ";
    Engine::Ref<Engine::Label> m_Label;

protected:
    void OnEnable() override;
};

}  // namespace Game::Exchange
