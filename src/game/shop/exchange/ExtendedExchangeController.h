#pragma once

#include <functional>

#include "game/shop/exchange/ExchangeViewController.h"

namespace Game::Exchange {

/// An exchange that can open on the amount that a purchase lacks, with a button that exchanges and then buys.
/// Give it the cost and the purchase before it is shown; it forgets both when it is hidden.
class ExtendedExchangeController final : public ExchangeViewController {
public:
    static void Describe(Engine::TypeBuilder<ExtendedExchangeController>& type);

    Engine::Ref<Engine::Button> m_ExtendedButton;
    bool m_showExtendedButton =
        false;  ///< a template's setting; the button shows while a purchase waits, whatever it says

    /// The money that is missing; less than 1 is ignored.
    void SetTargetCost(int money);
    void SetOnExchangeEvent(std::function<void()> purchase) { onExchangeEvent = std::move(purchase); }
    void DoOnExchangeEvent();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSliderValueChanged(float steps) override;

private:
    void SetSliderToTargetCost();

    int m_targetCost = 0;
    int m_targetSliderValue = 0;
    std::function<void()> onExchangeEvent;
};

}  // namespace Game::Exchange
