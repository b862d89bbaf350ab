/*
 * Two popups that hold on to their caller's callbacks. One offers to remove advertisements and
 * reports either a purchase or a refusal; the other counts down and then lets its caller go on. In
 * both, Show stores the callbacks before it opens the popup.
 */
#include "game/app/popups/PopupNoAds.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "game/services/store/IAPController.h"
#include "game/services/store/IAPManager.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(PopupNoAds);

void PopupNoAds::Describe(TypeBuilder<PopupNoAds>& type) {
    type.Inherits<BasePopup>();
    type.Field("txtPrice", &PopupNoAds::txtPrice);
    type.Method("ButtonBuy", &PopupNoAds::ButtonBuy);
    type.Method("ButtonClose", &PopupNoAds::ButtonClose);
}

void PopupNoAds::Show(Callback onBuySuccess, Callback onClose) {
    PopupNoAds& popup = Summon(Instance, "PopupNoAds");
    popup.onBuySuccess = std::move(onBuySuccess);
    popup.onClose = std::move(onClose);
    popup.Open();
}

void PopupNoAds::Init() {
    BasePopup::Init();
    txtPrice->SetText(IAPManager::Instance()->noAds);
}

void PopupNoAds::ButtonBuy() {
    const IAPItem& iapItem = IAPController::Items().At(IAPController::Item::NoAds);
    // The callback is copied into the purchase, so a later Show that replaces the member cannot
    // change what this purchase runs.
    IAPManager::Instance()->BuyProduct(iapItem.Id, [onBought = onBuySuccess] {
        onBought();
        Dismiss();
    });
}

void PopupNoAds::ButtonClose() {
    Dismiss();
    // The member is emptied before the call, so one showing reports its close once, and the
    // callback may itself call Show without its new onClose being wiped.
    if (const Callback callback = std::exchange(onClose, {})) {
        callback();
    }
}

REGISTER_CLASS(PopupDelayInterstitial);

void PopupDelayInterstitial::Describe(TypeBuilder<PopupDelayInterstitial>& type) {
    type.Inherits<BasePopup>();
    type.Field("maxTime", &PopupDelayInterstitial::maxTime);
    type.Method("ButtonClose", &PopupDelayInterstitial::ButtonClose);
}

void PopupDelayInterstitial::Show(Callback callBack) {
    PopupDelayInterstitial& popup = Summon(Instance, "PopupDelayInterstitial");
    popup.callBack = std::move(callBack);
    popup.Open();
}

void PopupDelayInterstitial::Init() {
    BasePopup::Init();
    StopAllRoutines();
    StartRoutine(CountDown());
}

Routine PopupDelayInterstitial::CountDown() {
    constexpr float SecondsPerCount = 0.5f;
    // Three counts of half a second make 1.5 seconds, in real time.
    for (curTime = maxTime; curTime > 0; --curTime) {
        co_await RealSeconds(SecondsPerCount);
    }
    // The local copy keeps the callback alive whatever Dismiss or a new Show does to the member.
    if (const Callback callback = callBack) {
        Dismiss();
        callback();
    }
}

}  // namespace Game
