/*
 * Converts gems into whole steps, and steps into money at a configured rate.
 */
#include "game/shop/exchange/ExchangeCurrency.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Exchange {

REGISTER_CLASS(ExchangeConfig);

void ExchangeConfig::Describe(TypeBuilder<ExchangeConfig>& type) {
    type.Field("currencyCount", &ExchangeConfig::currencyCount);
    type.Field("rate", &ExchangeConfig::rate);
}

void ExchangeConfig::OnEnable() {
    // ExchangeCurrency divides by both numbers, so zero must not get through.
    if (currencyCount < 1 || rate < 1) {
        throw Error("an exchange step needs at least one gem and some money");
    }
}

REGISTER_CLASS(ExchangeCurrency);

void ExchangeCurrency::Describe(TypeBuilder<ExchangeCurrency>& type) {
    type.Field("m_Config", &ExchangeCurrency::m_Config);
}

void ExchangeCurrency::SetCurrency(int gems) {
    // Rounds down: at 10 gems a step, 25 gems make 2 steps. A negative offer counts as 0.
    m_InnerCurrency = std::max(gems, 0) / GetStepCurrency();
    ProcessExchange();
}

int ExchangeCurrency::GetCurrencyForSpecificOutCurrencyNumber(int money) const {
    // Rounds up without a sum that could overflow: at 100 money a step, 250 needs 249 / 100 + 1 =
    // 3 steps.
    return money < 1 ? 0 : (money - 1) / m_Config->ExchangeRate() + 1;
}

}  // namespace Game::Exchange
