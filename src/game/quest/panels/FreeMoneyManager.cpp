/*
 * Shows a button while help is ready and passes its click on as a request for gems or money, as
 * `ByGems` says. `refresh`, driven by the physics step, repeats the check.
 */
#include "game/quest/panels/FreeMoneyManager.h"

#include "engine/scene/Essentials.h"
#include "game/services/help/HelpfullAdsManager.h"

using namespace Engine;

namespace Game::Quests {

void FreeMoneyManager::Describe(TypeBuilder<FreeMoneyManager>& type) {
    type.Field("ByGems", &FreeMoneyManager::ByGems);
    type.Field("MoneyButton", &FreeMoneyManager::MoneyButton);
    type.Method("ButtonClick", &FreeMoneyManager::ButtonClick);
}
REGISTER_CLASS(FreeMoneyManager);

void FreeMoneyManager::ButtonClick() const {
    HelpfullAdsManager::Instance()->OfferAssistance(ByGems ? HelpfullAdsType::FreeGems : HelpfullAdsType::FreeMoney);
}

float FreeMoneyManager::UpdateTime() const {
    return HelpfullAdsManager::Instance()->HelpTimerLength;
}

void FreeMoneyManager::RefreshButton() {
    // `HasInstance` is tested first, so without a manager the button is hidden and `Instance` is
    // not used.
    MoneyButton->SetActive(HelpfullAdsManager::HasInstance() && HelpfullAdsManager::Instance()->IsReady());
}

}  // namespace Game::Quests
