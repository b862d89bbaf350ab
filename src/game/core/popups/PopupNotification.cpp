/*
 * Shows one text at a time: Show stores it before opening the popup, and Init puts it on the label
 * and starts the countdown to Dismiss.
 */
#include "game/core/popups/PopupNotification.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Game {

void PopupNotification::Describe(TypeBuilder<PopupNotification>& type) {
    type.Inherits<BasePopup>();
    type.Field("txtContent", &PopupNotification::txtContent);
    type.Field("timeDelay", &PopupNotification::timeDelay);
    type.State("content", &PopupNotification::content);
    type.Method("Show", &Show);
    type.Method("ButtonOk", &PopupNotification::ButtonOk);
}
REGISTER_CLASS(PopupNotification);

void PopupNotification::Show(std::string text) {
    PopupNotification& popup = Summon(Instance, "PopupNotification");
    popup.content = std::move(text);
    popup.Open();
}

void PopupNotification::Init() {
    BasePopup::Init();
    // Without this, a message that replaces another after 2 seconds would go at 2.5 seconds, on
    // the old countdown, instead of at 4.5.
    StopAllRoutines();
    txtContent->SetText(content);
    if (GetObject().IsActive()) {
        StartRoutine(DelayCallbackRealTime(timeDelay, &Dismiss));
    } else {
        Dismiss();
    }
}

}  // namespace Game
