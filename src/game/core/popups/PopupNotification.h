#pragma once

#include "game/core/popups/BasePopup.h"

namespace Engine {
class Label;
}

namespace Game {

/// A short message that goes away by itself.
class PopupNotification final : public BasePopup {
public:
    static void Describe(Engine::TypeBuilder<PopupNotification>& type);

    static inline Engine::Ref<PopupNotification> Instance;  ///< while it is shown

    Engine::Ref<Engine::Label> txtContent;
    float timeDelay = 2.5f;  ///< real seconds for which it stays

    /// A message that is still there is replaced, and the time starts again.
    static void Show(std::string text);
    static void Dismiss() { SendAway(Instance); }

    void Init() override;
    void ButtonOk() { Dismiss(); }

protected:
    void OnDisable() override { StopAllRoutines(); }

private:
    std::string content;
};

}  // namespace Game
