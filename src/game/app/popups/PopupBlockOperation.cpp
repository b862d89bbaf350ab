/*
 * Show sets the delay and callback before Open, because Init reads both.
 */
#include "game/app/popups/PopupBlockOperation.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(PopupBlockOperation);

void PopupBlockOperation::Show(float seconds, Callback onComplete) {
    PopupBlockOperation& popup = Summon(Instance, "PopupBlockOperation");
    popup.time = seconds;
    popup.onComplete = std::move(onComplete);
    popup.Open();
}

void PopupBlockOperation::Init() {
    BasePopup::Init();
    // Without a callback no timer is started, and the seconds have no effect.
    if (onComplete) {
        StartRoutine(DelayCallback(time, onComplete));
    }
}

}  // namespace Game
