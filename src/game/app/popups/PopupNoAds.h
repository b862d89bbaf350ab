#pragma once

#include "game/core/popups/BasePopup.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Game {

/// Offers to remove advertisements. After a failed purchase it stays open.
class PopupNoAds final : public BasePopup {
public:
    static void Describe(Engine::TypeBuilder<PopupNoAds>& type);

    static inline Engine::Ref<PopupNoAds> Instance;

    Engine::Ref<Engine::Label> txtPrice;

    static void Show(Callback onBuySuccess, Callback onClose);
    static void Dismiss() { SendAway(Instance); }

    void Init() override;
    void ButtonBuy();
    void ButtonClose();

private:
    Callback onBuySuccess;
    Callback onClose;
};

/// Counts down for a moment before an interstitial.
class PopupDelayInterstitial final : public BasePopup {
public:
    static void Describe(Engine::TypeBuilder<PopupDelayInterstitial>& type);

    static inline Engine::Ref<PopupDelayInterstitial> Instance;

    int maxTime = 3;  ///< counts, of half a real second each

    static void Show(Callback callBack);
    static void Dismiss() { SendAway(Instance); }

    void Init() override;
    void ButtonClose() { Dismiss(); }

private:
    Engine::Routine CountDown();

    Callback callBack;
    int curTime = 0;
};

}  // namespace Game
