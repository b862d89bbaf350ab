/*
 * Presents a list of rewards and reports the player's choice through one of two callbacks. Show
 * fills the fields before it opens the popup, because Init builds the buttons and cells from them.
 * Both buttons end in Answer, which closes the popup and runs the chosen callback.
 */
#include "game/core/popups/PopupReward.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetGroup.h"
#include "game/core/popups/ItemReward.h"

using namespace Engine;

namespace Game {
namespace {

constexpr float FadeInSeconds = 0.5f;
constexpr float ButtonGrowSeconds = 0.5f;
constexpr float FirstCellDelaySeconds = 0.5f;
constexpr float CellIntervalSeconds = 0.2f;
constexpr float CellGrowSeconds = 0.15f;

/// Sets a scale that no tween of an earlier showing will overwrite.
Transform& StartAtScale(SceneObject& object, Vector3 scale) {
    Transform& transform = object.GetTransform();
    Tween::KillAllOn(transform);
    transform.SetLocalScale(scale);
    return transform;
}

}  // namespace

void PopupReward::Describe(TypeBuilder<PopupReward>& type) {
    type.Inherits<BasePopup>();
    type.Field("itemRewards", &PopupReward::itemRewards);
    type.Field("objButtonX2Reward", &PopupReward::objButtonX2Reward);
    type.Field("objButtonOk", &PopupReward::objButtonOk);
    type.Field("objButtonClaim", &PopupReward::objButtonClaim);
    type.Field("group", &PopupReward::group);
    type.State("rewardInfo", &PopupReward::rewardInfo);
    // This form passes no callbacks, so the doubling button stays hidden and claiming just closes
    // the popup.
    type.Method("Show", [](CurrencyType currency, int amount) { Show({{currency, amount}}, {}); });
    type.Method("ButtonClaim", &PopupReward::ButtonClaim);
    type.Method("ButtonVideoX2Reward", &PopupReward::ButtonVideoX2Reward);
}
REGISTER_CLASS(PopupReward);

void PopupReward::Show(List<RewardInfo> rewards, Callback onClaim, Callback onDouble, bool showButtonOk) {
    PopupReward& popup = Summon(Instance, "PopupReward");
    popup.rewardInfo = std::move(rewards);
    popup.claimCallBack = std::move(onClaim);
    popup.x2RewardCallBack = std::move(onDouble);
    popup.isShowButtonOk = showButtonOk;
    popup.Open();
}

void PopupReward::Init() {
    if (windowHome) {
        // The exchange empties windowHome as it reads it, so the next PlaceWindow records the home
        // position afresh.
        bgScale->GetObject().Find<Widget>()->SetPosition(*std::exchange(windowHome, std::nullopt));
    }
    BasePopup::Init();
    group->SetAlpha(0.0f);
    Tween::Fade(*group, 1.0f, FadeInSeconds).Unscaled();
    RefreshButtons();
    RefreshCells();
}

void PopupReward::PlaceWindow(Vector2 position) {
    const Ref<Widget> window = bgScale->GetObject().Find<Widget>();
    // Only the first move of a showing records the home; a second would otherwise record the place
    // that the first had chosen.
    if (!windowHome) {
        windowHome = window->Position();
    }
    window->SetPosition(position);
}

void PopupReward::RefreshButtons() {
    objButtonX2Reward->SetActive(x2RewardCallBack && !isShowButtonOk);
    objButtonOk->SetActive(isShowButtonOk);
    objButtonClaim->SetActive(!isShowButtonOk);
    if (!isShowButtonOk) {
        Transform& button = StartAtScale(*objButtonClaim, Vector3::Zero);
        Tween::Scale(button, Vector3::One, ButtonGrowSeconds).WithEase(Ease::OutBack).Unscaled();
    }
}

void PopupReward::RefreshCells() {
    for (int index = 0; index < itemRewards.Count(); ++index) {
        ItemReward& cell = *itemRewards[index];
        // Cells without a reward are hidden, since an earlier, longer list may have left them
        // active.
        cell.GetObject().SetActive(rewardInfo.HasIndex(index));
        if (rewardInfo.HasIndex(index)) {
            cell.Init(rewardInfo[index]);
            // Cells open one after another: index 0 starts after 0.5 seconds, index 1 after 0.7
            // and index 2 after 0.9, which is done at 1.05.
            const float delay = FirstCellDelaySeconds + CellIntervalSeconds * static_cast<float>(index);
            // Only the width starts at zero, so the cell unfolds sideways at full height.
            Transform& transform = StartAtScale(cell.GetObject(), Vector3::One.WithX(0.0f));
            Tween::ScaleX(transform, 1.0f, CellGrowSeconds).WithDelay(delay).Unscaled();
        }
    }
}

// The callback is taken by value: a reference to the member would be empty once the members are
// cleared below.
void PopupReward::Answer(Callback chosen) {
    // The buttons can still be tapped while the popup shrinks, and must not pay twice.
    claimCallBack = nullptr;
    x2RewardCallBack = nullptr;
    // Closing comes before the callback, because Dissmiss acts on the shared Instance and could
    // send away a reward popup that the callback has just shown.
    Dissmiss();
    if (chosen) {
        chosen();
    }
}

}  // namespace Game
