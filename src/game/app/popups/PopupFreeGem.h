#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/core/popups/BasePopup.h"

namespace Game {

/// Offers gems for a rewarded video. Whoever shows it also pays.
class PopupFreeGem final : public BasePopup {
public:
    static void Describe(Engine::TypeBuilder<PopupFreeGem>& type);

    using Outcome = std::function<void(bool wasWatched)>;

    static constexpr int Gems = 150;
    static inline Engine::Ref<PopupFreeGem> Instance;

    Engine::Ref<Engine::WidgetGroup> cvGroup;
    Engine::Ref<Engine::Transform> rectReward;  ///< the picture, which drops in from `rectTop`
    Engine::Ref<Engine::Transform> rectClose;
    Engine::Ref<Engine::Transform> rectButtonReward;
    Engine::Ref<Engine::Transform> rectTop;
    Engine::Ref<Engine::SceneObject> objBreakNote;  ///< says that an ad break comes if the video is turned down
    Engine::Ref<Engine::Label> txtClose;
    std::string closeToBreak;  ///< the close button's words when the ad break follows it

    static void Show(Outcome onAddGem);
    /// For an offer that stands in place of an ad break, which follows when it is turned down: it says so, and its
    /// close button names the break.
    static void TellBreakFollows();
    static void Dismiss() { SendAway(Instance); }

    /// For a watched video: stores `Gems` as owed, pauses, and lets the player claim them in the reward popup.
    /// Claiming pays, resumes play when `resumesPlay` (false for an offer that came while something else held play
    /// still), and then runs `afterClaim`.
    static void Reward(bool resumesPlay, Callback afterClaim = {});

    void Init() override;
    void ButtonVideo();
    void ButtonClose();

protected:
    void OnCreate() override;

private:
    Engine::Tween PopIn(Engine::Transform& button, float seconds);
    void Conclude(bool wasWatched);

    Outcome onAddGem;
    Engine::Vector3 rewardPos;
    std::string closeText;
    bool isClosing = false;
};

}  // namespace Game
