#pragma once

#include "game/core/popups/BasePopup.h"
#include "game/core/popups/RewardInfo.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Game {

struct DailyRewardPrefs;

/// One day's cell.
class ItemDailyReward final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ItemDailyReward>& type);

    using Selection = std::function<void(ItemDailyReward&)>;

    Engine::Ref<Engine::SceneObject> objHighlight;
    Engine::Ref<Engine::SceneObject> objTick;
    Engine::Ref<Engine::Label> txtDay;
    Engine::Ref<Engine::Label> txtCurrency;
    RewardInfo rewardInfo;

    /// `day` counts from 0. A cell that can be claimed selects itself.
    void Init(int day, RewardInfo reward, Selection select);
    void UpdateUI();

    /// Its day in the saved game.
    Game::DailyRewardPrefs& DailyRewardPrefs() const;

private:
    int id = 0;
    Selection OnClickItemDailyReward;
};

/// The seven days' rewards. The last day that can be claimed is paid once, or twice for a video.
class PopupDailyReward final : public BasePopup {
public:
    static void Describe(Engine::TypeBuilder<PopupDailyReward>& type);

    static inline Engine::Ref<PopupDailyReward> Instance;

    Engine::List<Engine::Ref<Game::ItemDailyReward>> lstItemDailyReward;
    Engine::Ref<Engine::SceneObject> objButtonClaimNow;
    Engine::Ref<Engine::SceneObject> objButtonClaimVideo;

    static void Show() { Summon(Instance, "PopupDailyReward").Open(); }
    static void Dismiss() { SendAway(Instance); }

    /// Shows it if a day can be claimed, unless it has already shown in this run, by itself or from the menu.
    static void ShowOncePerRun();

    void Init() override;
    void UpdateUI();
    void ButtonClaimNow() { Claim(1); }
    void ButtonVideo();
    void ButtonClose() { Dismiss(); }

protected:
    void OnDisable() override;

private:
    void Claim(int multiplier);
    void Select(Engine::Ref<Game::ItemDailyReward> cell);
    Engine::Routine Leave();

    Engine::Ref<Game::ItemDailyReward> ItemDailyReward;  ///< the selected cell
};

}  // namespace Game
