/*
 * Holds small displays that are driven from elsewhere: two objects that trade places, a mask and
 * an advert sign switched by events, a turning sign and a countdown. The event listeners are added
 * on enabling and removed on disabling, so a disabled display misses changes and does not catch up
 * by itself. TimeCoolDownBase keeps the time and leaves showing it to its UpdateUI_Time, StartTime
 * and StopTime.
 */
#include "kit/widgets/Displays.h"

#include "engine/scene/Essentials.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Picture.h"
#include "game/core/events/HubEvents.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(SwapGroupEffect);

void SwapGroupEffect::Describe(TypeBuilder<SwapGroupEffect>& type) {
    type.Field("obj_1", &SwapGroupEffect::obj_1);
    type.Field("obj_2", &SwapGroupEffect::obj_2);
    type.Field("duration", &SwapGroupEffect::duration);
}

void SwapGroupEffect::OnCreate() {
    // Taken once, at creation; every swap uses these places, wherever the objects have moved
    // since.
    positionObj_1 = obj_1->Position();
    positionObj_2 = obj_2->Position();
}

// Only one object moves: `obj_2` to the first place when on, otherwise `obj_1` to the second. It
// then jumps home before the callback runs, so the callback finds it back in its place.
void SwapGroupEffect::Swap(bool isOn, std::function<void()> onComplete) {
    Transform& moved = isOn ? *obj_2 : *obj_1;
    const Vector3 home = isOn ? positionObj_2 : positionObj_1;
    Tween::Move(moved, isOn ? positionObj_1 : positionObj_2, duration).OnComplete(this, [&moved, home, onComplete] {
        moved.SetPosition(home);
        if (onComplete) {
            onComplete();
        }
    });
}

REGISTER_CLASS(Mask);

void Mask::OnCreate() {
    img = Find<Picture>();
    defaultColor = img->Color;
}

void Mask::OnEnable() {
    Server::Get<Game::OnOpacityMaskChanged>().AddListener(this, &Mask::Show);
}

void Mask::OnDisable() {
    Server::Get<Game::OnOpacityMaskChanged>().RemoveListener(this, &Mask::Show);
}

void Mask::Show(bool isShown) {
    // Hidden by transparency alone: deactivating the object would remove the listener that has to
    // show it again.
    img->Color = isShown ? defaultColor : defaultColor.WithAlpha(0.0f);
}

REGISTER_CLASS(Loading);

void Loading::Describe(TypeBuilder<Loading>& type) {
    type.Field("speed", &Loading::speed);
}

void Loading::OnFrame() {
    // The speed is an amount for each frame, so the pace follows the frame rate.
    GetTransform().Rotate({0.0f, 0.0f, -speed});
}

REGISTER_CLASS(LoadingAds);

void LoadingAds::Describe(TypeBuilder<LoadingAds>& type) {
    type.Field("objVideo", &LoadingAds::objVideo);
    type.Field("objLoading", &LoadingAds::objLoading);
    type.Field("isLoading", &LoadingAds::isLoading);
}

void LoadingAds::OnEnable() {
    Server::Get<Game::OnVideoLoaded>().AddListener(this, &LoadingAds::Show);
}

void LoadingAds::OnDisable() {
    Server::Get<Game::OnVideoLoaded>().RemoveListener(this, &LoadingAds::Show);
}

void LoadingAds::Show(bool isLoaded) {
    objVideo->SetActive(isLoaded);
    objLoading->SetActive(!isLoaded);
}

REGISTER_CLASS(TimeCoolDownBase);

void TimeCoolDownBase::Run(int seconds, std::function<void()> completion) {
    curTime = seconds;
    onComplete = std::move(completion);
    // A countdown still running must stop, or two of them would lower the same `curTime`. A
    // negative time then finishes at once, without StartTime.
    check.Stop();
    if (seconds < 0) {
        Finish();
        return;
    }
    UpdateUI_Time(seconds);
    check = StartRoutine(CountDown());
    StartTime();
}

Routine TimeCoolDownBase::CountDown() {
    // Run has already shown the starting number, so the wait comes first: 3 is followed by 2, 1
    // and 0 a second apart, and Finish comes right after the 0.
    do {
        co_await Seconds(1.0f);
        UpdateUI_Time(--curTime);
    } while (curTime > 0);
    Finish();
}

void TimeCoolDownBase::Finish() {
    StopTime();
    // Works on a copy, because the completion may call Run again, which replaces `onComplete`
    // while it is still being executed. An empty one is skipped.
    if (const std::function<void()> completion = onComplete) {
        completion();
    }
}

}  // namespace Pellum::Framework
