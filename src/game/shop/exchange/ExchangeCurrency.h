#pragma once

#include "engine/scene/DataAsset.h"

namespace Game::Exchange {

/// The rate of the exchange.
class ExchangeConfig final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<ExchangeConfig>& type);

    int currencyCount = 1;  ///< gems in one step
    int rate = 1;           ///< money for one step

    int CurrencyMultiplier() const { return currencyCount; }
    int ExchangeRate() const { return rate; }

protected:
    void OnEnable() override;
};

/// The arithmetic of one exchange of gems for money.
class ExchangeCurrency final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<ExchangeCurrency>& type);

    Engine::Ref<ExchangeConfig> m_Config;

    /// Offers this many gems, of which whole steps are used.
    void SetCurrency(int gems);

    /// The gems that are used, and the money that they bring.
    int GetCurrency() const { return m_InnerCurrency * GetStepCurrency(); }
    int GetExchangeCurrency() const { return m_OutCurrency; }
    int GetStepCurrency() const { return m_Config->CurrencyMultiplier(); }

    void ProcessExchange() { m_OutCurrency = m_InnerCurrency * m_Config->ExchangeRate(); }
    void Reset() { SetCurrency(0); }

    /// The fewest steps that bring this much money.
    int GetCurrencyForSpecificOutCurrencyNumber(int money) const;

private:
    int m_InnerCurrency = 0;  ///< steps
    int m_OutCurrency = 0;
};

}  // namespace Game::Exchange
