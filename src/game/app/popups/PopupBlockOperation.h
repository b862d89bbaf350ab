#pragma once

#include "game/core/popups/BasePopup.h"

namespace Game {

/// Invisible, and swallows all input until whoever showed it dismisses it.
class PopupBlockOperation final : public BasePopup {
public:
    static inline Engine::Ref<PopupBlockOperation> Instance;

    /// The callback, if any, runs after so many seconds of game time.
    static void Show(float seconds, Callback onComplete = {});
    static void Dismiss() { SendAway(Instance); }

    void Init() override;

private:
    Callback onComplete;
    float time = 0.0f;
};

}  // namespace Game
