#include "game/app/spin/PopupSpin.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/controls/Button.h"
#include "game/app/Rewards.h"
#include "game/app/popups/PopupBlockOperation.h"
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
    PopupBlockOperation::Show(HighlightSeconds);
    anim->Play(spin);
    RefreshButtons(false);
}

Routine PopupSpin::PresentReward() {
    const int index = Helper::RandomSystem(lstRandom);
    if (!lstRewardInfo.HasIndex(index)) {
        Log::Error("Cant find spin reward: {}//{}", index, lstRewardInfo.Count());
    }
    if (!objHighlights.HasIndex(index)) {
        Log::Error("out of highlight");
    }
    const RewardInfo reward = lstRewardInfo[lstRewardInfo.HasIndex(index) ? index : 0];
    objHighlights[objHighlights.HasIndex(index) ? index : 0]->SetActive(true);
    co_await RealSeconds(HighlightSeconds);

    PopupBlockOperation::Dismiss();
    PopupReward::Show({reward}, [self = Ref<PopupSpin>(this), reward] {
        // The free spin is used up in the record of the same write: a spin that was killed before it paid is free
        // again, and one that paid is not.
        Preferences::Group([&] {
            Rewards::Pay(reward);
            DataManager::Instance()->StoreRecord();
        });
        self->anim->Play(self->takeOff);
    });
    RefreshButtons(true);
    HideHighlights();
}

void PopupSpin::HideHighlights() {
    for (const Ref<SceneObject>& highlight : objHighlights) {
        highlight->SetActive(false);
    }
}

}  // namespace Game
