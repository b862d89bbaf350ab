/*
 * Extends the exchange panel so that it can open on the money a waiting purchase lacks and offer a
 * button for that purchase. The cost and the callback must be set before enabling, because
 * OnEnable uses both and OnDisable clears them.
 */
#include "game/shop/exchange/ExtendedExchangeController.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/shop/exchange/ExchangeCurrency.h"

using namespace Engine;

namespace Game::Exchange {

REGISTER_CLASS(ExtendedExchangeController);

void ExtendedExchangeController::Describe(TypeBuilder<ExtendedExchangeController>& type) {
    type.Inherits<ExchangeViewController>();
    type.Field("m_ExtendedButton", &ExtendedExchangeController::m_ExtendedButton);
    type.Field("m_showExtendedButton", &ExtendedExchangeController::m_showExtendedButton);
    type.Method("DoOnExchangeEvent", &ExtendedExchangeController::DoOnExchangeEvent);
}

void ExtendedExchangeController::SetTargetCost(int money) {
    if (money > 0) {
        // An ignored value leaves an earlier cost in place.
        m_targetCost = money;
    }
}

void ExtendedExchangeController::DoOnExchangeEvent() {
    // A purchase that still lacks money sets a new callback while this one runs.
    if (const std::function<void()> purchase = std::exchange(onExchangeEvent, nullptr)) {
        purchase();
    }
}

void ExtendedExchangeController::OnEnable() {
    // The base goes first: it resets the slider and sets its range from the balance, which the
    // next call relies on.
    ExchangeViewController::OnEnable();
    SetSliderToTargetCost();
    // Decided last, since the call above may have dropped the purchase.
    m_ExtendedButton->GetObject().SetActive(onExchangeEvent != nullptr);
}

void ExtendedExchangeController::SetSliderToTargetCost() {
    const int steps = m_Processor->GetCurrencyForSpecificOutCurrencyNumber(m_targetCost);
    // The player's gems do not cover the steps needed, so the purchase is given up and the slider
    // stays at zero.
    if (m_ExchangeSlider->Maximum() < static_cast<float>(steps)) {
        onExchangeEvent = nullptr;
        return;
    }
    // Stored before the slider moves, because the change handler compares against it.
    m_targetSliderValue = steps;
    m_ExchangeSlider->SetValue(static_cast<float>(steps));
}

void ExtendedExchangeController::OnSliderValueChanged(float steps) {
    ExchangeViewController::OnSliderValueChanged(steps);
    // One step either way is tolerated: for a target of 5, positions 4 to 6 keep the button and 3
    // or 7 hide it. Moving back does not bring it back.
    if (std::abs(steps - static_cast<float>(m_targetSliderValue)) > 1.0f) {
        m_ExtendedButton->GetObject().SetActive(false);
    }
}

void ExtendedExchangeController::OnDisable() {
    ExchangeViewController::OnDisable();
    onExchangeEvent = nullptr;
    m_targetCost = 0;
    m_ExtendedButton->GetObject().SetActive(false);
}

}  // namespace Game::Exchange
