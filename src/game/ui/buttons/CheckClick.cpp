/*
 * Two components lead to one helper that asks for an interstitial: one connects itself to the
 * button beside it, the other exposes a method by name for binding.
 */
#include "game/ui/buttons/CheckClick.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Button.h"
#include "game/app/Manager.h"
#include "game/services/ads/AdsUnitKeys.h"

using namespace Engine;

namespace Game {

namespace {

void OfferInterstitialForClick() {
    Manager::Instance()->ShowInterstitialAdDefault(AdsUnitKeys::interstitialID(), "button");
}

}  // namespace

REGISTER_CLASS(CheckClickButton);

void CheckClickButton::OnStart() {
    // There must be a button to find here, since the result is used at once.
    Find<Button>()->Clicked.Connect(this, &OfferInterstitialForClick);
}

void CheckClickEventTrigger::Describe(TypeBuilder<CheckClickEventTrigger>& type) {
    type.Method("OnClick", &CheckClickEventTrigger::OnClick);
}
REGISTER_CLASS(CheckClickEventTrigger);

void CheckClickEventTrigger::OnClick() {
    OfferInterstitialForClick();
}

}  // namespace Game
