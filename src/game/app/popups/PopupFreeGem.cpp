#include "game/app/popups/PopupFreeGem.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/WidgetGroup.h"
#include "game/app/Manager.h"
#include "game/app/Rewards.h"
#include "game/core/popups/PopupReward.h"
#include "game/services/analytics/AnalyticsServiceManager.h"

using namespace Engine;

namespace Game {

namespace {

constexpr float OfferFadeSeconds = 0.3f;
/// How long a player takes to see that something opened: what he presses before then was meant for what he saw.
constexpr float NoticeSeconds = 0.5f;
constexpr float WatchButtonSeconds = 0.25f;
constexpr float CloseButtonSeconds = 0.2f;
constexpr float ButtonDelaySeconds = 0.1f;

}  // namespace

REGISTER_CLASS(PopupFreeGem);

void PopupFreeGem::Describe(TypeBuilder<PopupFreeGem>& type) {
    type.Inherits<BasePopup>();
    type.Field("cvGroup", &PopupFreeGem::cvGroup);
    type.Field("rectReward", &PopupFreeGem::rectReward);
    type.Field("rectClose", &PopupFreeGem::rectClose);
    type.Field("rectButtonReward", &PopupFreeGem::rectButtonReward);
    type.Field("rectTop", &PopupFreeGem::rectTop);
    type.Field("objBreakNote", &PopupFreeGem::objBreakNote);
    type.Field("txtClose", &PopupFreeGem::txtClose);
    type.Field("closeToBreak", &PopupFreeGem::closeToBreak);
    type.Method("ButtonVideo", &PopupFreeGem::ButtonVideo);
    type.Method("ButtonClose", &PopupFreeGem::ButtonClose);
}

void PopupFreeGem::Show(Outcome onAddGem) {
    PopupFreeGem& popup = Summon(Instance, "PopupFreeGem");
    popup.onAddGem = std::move(onAddGem);
    popup.Open();
}

void PopupFreeGem::TellBreakFollows() {
    if (Instance) {
        Instance->objBreakNote->SetActive(true);
        Instance->txtClose->SetText(Instance->closeToBreak);
    }
}

void PopupFreeGem::Reward(bool resumesPlay, Callback afterClaim) {
    constexpr RewardInfo FreeGems{CurrencyType::gem, Gems};
    // The video has been watched, so the gems are his from here on, whatever stops the game before he claims them.
    Rewards::Owe(FreeGems);
    Manager::Instance()->ChangeTimeScale(true);
    PopupReward::Show({FreeGems}, [FreeGems, resumesPlay, afterClaim] {
        if (resumesPlay) {
            Manager::Instance()->ChangeTimeScale(false);
        }
        Rewards::PayOwed(FreeGems);
        Dismiss();
        if (afterClaim) {
            afterClaim();
        }
    });
}

void PopupFreeGem::OnCreate() {
    BasePopup::OnCreate();
    rewardPos = rectReward->LocalPosition();
    closeText = txtClose->Text();
}

void PopupFreeGem::Init() {
    BasePopup::Init();
    isClosing = false;
    objBreakNote->SetActive(false);
    txtClose->SetText(closeText);
    // The offer opens by itself, so a tap or key made as it comes, before the player can have seen it, goes to what he
    // saw there. It holds the screen from then on, before its buttons show, and lets go of it as soon as the player
    // has answered.
    cvGroup->Blocks = false;
    cvGroup->SetAlpha(0.0f);
    Tween::Fade(*cvGroup, 1.0f, OfferFadeSeconds).Unscaled();
    Tween::Float(*this, 0.0f, 1.0f, NoticeSeconds, [](float) {}).Unscaled().OnComplete(this, [this] {
        cvGroup->Blocks = !isClosing;
    });
    rectClose->GetObject().SetActive(false);
    rectButtonReward->GetObject().SetActive(false);
    rectReward->SetLocalPosition(rectTop->LocalPosition());
    Tween::MoveLocal(*rectReward, rewardPos, OfferFadeSeconds).Unscaled().OnComplete(this, [this] {
        PopIn(*rectButtonReward, WatchButtonSeconds).OnComplete(this, [this] {
            PopIn(*rectClose, CloseButtonSeconds);
        });
    });
}

Tween PopupFreeGem::PopIn(Transform& button, float seconds) {
    button.GetObject().SetActive(true);
    button.SetLocalScale(Vector3::Zero);
    return Tween::Scale(button, Vector3::One, seconds).WithDelay(ButtonDelaySeconds).WithEase(Ease::OutBack).Unscaled();
}

void PopupFreeGem::ButtonVideo() {
    if (isClosing) {
        return;
    }
    Rewards::ForVideo(*this, [this] {
        Conclude(true);
        AnalyticsServiceManager::Instance()->LogEventRewarded("add_gem");
    });
}

void PopupFreeGem::ButtonClose() {
    if (!std::exchange(isClosing, true)) {
        cvGroup->Blocks = false;
        Tween::Fade(*cvGroup, 0.0f, OfferFadeSeconds).Unscaled().OnComplete(this, [this] { Conclude(false); });
    }
}

void PopupFreeGem::Conclude(bool wasWatched) {
    isClosing = true;
    cvGroup->Blocks = false;
    Dismiss();
    if (const Outcome outcome = std::exchange(onAddGem, {})) {
        outcome(wasWatched);
    }
}

}  // namespace Game
