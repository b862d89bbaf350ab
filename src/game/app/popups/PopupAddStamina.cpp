/*
 * Show stores the callback and opens the offer; once the video has earned the reward, the popup is
 * dismissed, the callback runs and the event is logged.
 */
#include "game/app/popups/PopupAddStamina.h"

#include "engine/scene/Essentials.h"
#include "game/app/Rewards.h"
#include "game/services/analytics/AnalyticsServiceManager.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(PopupAddStamina);

void PopupAddStamina::Describe(TypeBuilder<PopupAddStamina>& type) {
    type.Inherits<BasePopup>();
    type.Method("ButtonVideo", &PopupAddStamina::ButtonVideo);
    type.Method("ButtonClose", &PopupAddStamina::ButtonClose);
}

void PopupAddStamina::Show(Callback onAddStamina) {
    PopupAddStamina& popup = Summon(Instance, "PopupAddStamina");
    // Overwrites a callback left over from an offer that was closed unanswered.
    popup.onAddStamina = std::move(onAddStamina);
    popup.Open();
}

void PopupAddStamina::ButtonVideo() {
    Rewards::ForVideo(*this, [this] {
        Dismiss();
        // The member is emptied before the call, so the callback runs once per offer and may
        // itself call Show without losing the new one.
        if (const Callback callback = std::exchange(onAddStamina, {})) {
            callback();
        }
        AnalyticsServiceManager::Instance()->LogEventRewarded("add_stamina");
    });
}

}  // namespace Game
