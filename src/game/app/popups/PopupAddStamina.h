#pragma once

#include "game/core/popups/BasePopup.h"

namespace Game {

/// Offers full stamina for a rewarded video.
class PopupAddStamina final : public BasePopup {
public:
    static void Describe(Engine::TypeBuilder<PopupAddStamina>& type);

    static inline Engine::Ref<PopupAddStamina> Instance;

    /// The callback runs once the video has been watched; closing the offer runs nothing.
    static void Show(Callback onAddStamina);
    static void Dismiss() { SendAway(Instance); }

    void ButtonVideo();
    void ButtonClose() { Dismiss(); }

private:
    Callback onAddStamina;
};

}  // namespace Game
