#include "game/app/spin/PopupSpin.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Button.h"
#include "game/app/Rewards.h"
#include "game/app/popups/PopupBlockOperation.h"
#include "game/app/spin/PrizeWheelFace.h"
#include "game/core/popups/PopupReward.h"
#include "game/core/saved/DataManager.h"

using namespace Engine;

namespace Game {

namespace {

constexpr float HighlightSeconds = 2.0f;

}  // namespace

REGISTER_CLASS(PopupSpin);

void PopupSpin::Describe(TypeBuilder<PopupSpin>& type) {
    type.Inherits<BasePopup>();
    type.Field("objFreeSpin", &PopupSpin::objFreeSpin);
    type.Field("objVideo", &PopupSpin::objVideo);
    type.Field("objHighlights", &PopupSpin::objHighlights);
    type.Field("anim", &PopupSpin::anim);
    type.Field("intro", &PopupSpin::intro);
    type.Field("takeOff", &PopupSpin::takeOff);
    type.Field("spin", &PopupSpin::spin);
    type.Field("idle", &PopupSpin::idle);
    type.Field("done", &PopupSpin::done);
    type.Field("rewardPosition", &PopupSpin::rewardPosition);
    type.State("isAcceptSpin", &PopupSpin::isAcceptSpin);
    type.Method("ButtonSpin", &PopupSpin::ButtonSpin);
    type.Method("ButtonSpinVideo", &PopupSpin::ButtonSpinVideo);
    type.Method("ButtonClose", &PopupSpin::ButtonClose);
    type.Method("OnAnimationComplete", &PopupSpin::OnAnimationComplete);
}

void PopupSpin::Show(Callback onClose) {
    PopupSpin& popup = Summon(Instance, "PopupSpin");
    popup.onClose = std::move(onClose);
    popup.Open();
}

void PopupSpin::Init() {
    BasePopup::Init();
    SetAcceptSpin(false);
    HideHighlights();
    RefreshButtons(true);
    anim->Play(intro);
}

void PopupSpin::OnDisable() {
    // Closing ends the routine that would have sent the blocker away.
    PopupBlockOperation::Dismiss();
}

void PopupSpin::OnAnimationComplete(const std::string& name) {
    if (name == intro) {
        anim->Play(takeOff);
    } else if (name == takeOff) {
        anim->Play(idle);
        SetAcceptSpin(true);
    } else if (name == spin) {
        anim->Play(done);
    } else if (name == done) {
        StartRoutine(PresentReward());
    }
}

void PopupSpin::RefreshButtons(bool areShown) {
    const bool isFree = DataManager::Instance()->GameInfoPrefs().isFreeSpin;
    objFreeSpin->SetActive(areShown && isFree);
    objVideo->SetActive(areShown && !isFree);
}

void PopupSpin::SetAcceptSpin(bool isAccepted) {
    isAcceptSpin = isAccepted;
    // While the wheel turns the spin buttons cannot be used, and they look it.
    for (const Ref<SceneObject>& button : {objFreeSpin, objVideo}) {
        if (const Ref<Button> control = button->Find<Button>()) {
            control->Interactable = isAccepted;
        }
    }
}

void PopupSpin::ButtonSpin() {
    if (isAcceptSpin) {
        DataManager::Instance()->GameInfoPrefs().SetFreeSpin();
        StartSpin();
    }
}

void PopupSpin::ButtonSpinVideo() {
    if (isAcceptSpin) {
        Rewards::ForVideo(*this, [this] { StartSpin(); });
    }
}

void PopupSpin::ButtonClose() {
    Dismiss();
    if (const Callback callback = std::exchange(onClose, {})) {
        callback();
    }
}

void PopupSpin::StartSpin() {
    SetAcceptSpin(false);
    // The prize is drawn as the wheel starts and is owed from then on, in the write that also uses the free spin up:
    // a game stopped before the player claims it offers it at the next start. Neither a watched video nor the day's
    // free spin is lost with it, and the free spin cannot be tried again for a better prize.
    DrawPrize();
    Rewards::Owe(prize);
    // The wheel comes to rest on the prize, so that the player sees it won before its card covers the wheel.
    if (const Ref<PrizeWheelFace> face = FindInChildren<PrizeWheelFace>()) {
        face->TurnTo(HighlightIndex());
    }
    PopupBlockOperation::Show(HighlightSeconds);
    anim->Play(spin);
    RefreshButtons(false);
}

void PopupSpin::DrawPrize() {
    prizeIndex = Helper::RandomSystem(lstRandom);
    if (!lstRewardInfo.HasIndex(prizeIndex)) {
        Log::Error("Cant find spin reward: {}//{}", prizeIndex, lstRewardInfo.Count());
    }
    prize = lstRewardInfo[lstRewardInfo.HasIndex(prizeIndex) ? prizeIndex : 0];
}

int PopupSpin::HighlightIndex() const {
    return objHighlights.HasIndex(prizeIndex) ? prizeIndex : 0;
}

Routine PopupSpin::PresentReward() {
    if (!objHighlights.HasIndex(prizeIndex)) {
        Log::Error("out of highlight");
    }
    objHighlights[HighlightIndex()]->SetActive(true);
    co_await RealSeconds(HighlightSeconds);

    PopupBlockOperation::Dismiss();
    PopupReward::Show({prize}, [self = Ref<PopupSpin>(this), reward = prize] {
        Rewards::PayOwed(reward);
        self->anim->Play(self->takeOff);
    });
    PopupReward::Instance->PlaceWindow(rewardPosition);
    RefreshButtons(true);
    HideHighlights();
}

void PopupSpin::HideHighlights() {
    for (const Ref<SceneObject>& highlight : objHighlights) {
        highlight->SetActive(false);
    }
}

}  // namespace Game
