#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "game/core/popups/BasePopup.h"
#include "game/core/popups/RewardInfo.h"

namespace Game {

class ItemReward;

/// Shows what the player has won, and lets them claim it or double it with a video. It pays nothing itself.
class PopupReward final : public BasePopup {
public:
    static void Describe(Engine::TypeBuilder<PopupReward>& type);

    static inline Engine::Ref<PopupReward> Instance;  ///< while it is shown

    Engine::List<Engine::Ref<ItemReward>> itemRewards;  ///< as many cells as the longest list of rewards needs
    Engine::Ref<Engine::SceneObject> objButtonX2Reward;
    Engine::Ref<Engine::SceneObject> objButtonOk;
    Engine::Ref<Engine::SceneObject> objButtonClaim;
    Engine::Ref<Engine::WidgetGroup> group;  ///< the content, which fades in

    /// At most one of the callbacks runs, once. Doubling is offered only with `onDouble` and without the OK button.
    static void Show(Engine::List<RewardInfo> rewards, Callback onClaim, Callback onDouble = {},
                     bool showButtonOk = false);
    static void Dissmiss() { SendAway(Instance); }

    /// Moves the window, in the canvas's units from the screen's middle, for this showing only: a caller whose own
    /// window shows what was won keeps that in sight beside the card. The next showing starts in the middle again.
    void PlaceWindow(Engine::Vector2 position);

    void Init() override;
    void ButtonClaim() { Answer(claimCallBack); }
    void ButtonVideoX2Reward() { Answer(x2RewardCallBack); }

private:
    void RefreshButtons();
    void RefreshCells();
    void Answer(Callback chosen);

    Engine::List<RewardInfo> rewardInfo;
    Callback claimCallBack;
    Callback x2RewardCallBack;
    bool isShowButtonOk = false;
    std::optional<Engine::Vector2> windowHome;  ///< where the template puts the window, once it has been moved
};

}  // namespace Game
