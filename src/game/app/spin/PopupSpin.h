#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "game/core/popups/BasePopup.h"
#include "game/core/popups/RewardInfo.h"
#include "game/core/utilities/Helper.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Game {

/// The prize wheel: one free spin a day, and more for videos. It runs on real time.
class PopupSpin final : public BasePopup {
public:
    static void Describe(Engine::TypeBuilder<PopupSpin>& type);

    static inline Engine::Ref<PopupSpin> Instance;

    Engine::Ref<Engine::SceneObject> objFreeSpin;
    Engine::Ref<Engine::SceneObject> objVideo;
    Engine::List<Engine::Ref<Engine::SceneObject>> objHighlights;  ///< one for each reward, in order

    /// On this object. Each of the five states ends with the event `OnAnimationComplete` and its own name.
    Engine::Ref<Engine::Animator> anim;
    std::string intro, takeOff, spin, idle, done;
    /// Where the prize's card stands, in the canvas's units from the screen's middle: low enough that the pointer and
    /// the prize under it stay in sight above it.
    Engine::Vector2 rewardPosition;

    static void Show(Callback onClose);
    static void Dismiss() { SendAway(Instance); }

    void Init() override;
    void ButtonSpin();
    void ButtonSpinVideo();
    void ButtonClose();

protected:
    void OnDisable() override;

private:
    void OnAnimationComplete(const std::string& name);
    void RefreshButtons(bool areShown);
    void SetAcceptSpin(bool isAccepted);
    void StartSpin();
    void DrawPrize();
    int HighlightIndex() const;  ///< the drawn prize's highlight, or the first for a prize beyond them
    Engine::Routine PresentReward();
    void HideHighlights();

    Engine::List<RewardInfo> lstRewardInfo{{CurrencyType::coin, 500}, {CurrencyType::coin, 500},
                                           {CurrencyType::coin, 500}, {CurrencyType::gem, 250},
                                           {CurrencyType::gem, 500},  {CurrencyType::coin, 1000}};
    Engine::List<Helper::WeightedValue> lstRandom{{0, 24}, {1, 24}, {2, 24}, {3, 10}, {4, 5}, {5, 11}};
    Callback onClose;
    bool isAcceptSpin = false;
    int prizeIndex = 0;  ///< as drawn, which may lie beyond the rewards or the highlights
    RewardInfo prize;
};

}  // namespace Game
