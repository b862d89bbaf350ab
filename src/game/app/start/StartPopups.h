#pragma once

#include "game/core/popups/BasePopup.h"

namespace Engine {
class Label;
class Picture;
class Slider;
}  // namespace Engine

namespace Game {

/// The title screen with its loading bar. It runs on game time, so a forced update freezes it.
class PopupFirstLoading final : public BasePopup {
public:
    static void Describe(Engine::TypeBuilder<PopupFirstLoading>& type);

    static inline Engine::Ref<PopupFirstLoading> Instance;

    float duration = 4.0f;  ///< seconds that the bar takes
    Engine::Ref<Engine::Transform> txtName;
    Engine::Ref<Engine::SceneObject> objLoading;
    Engine::Ref<Engine::Picture> imgLoadingHighlight;  ///< pulses once the bar is full
    Engine::Ref<Engine::Label> txtLoading;
    Engine::Ref<Engine::Slider> sldLoading;
    Engine::Ref<Engine::WidgetGroup> group;

    /// The callback runs once, when it has faded out.
    static void Show(Callback onClose);
    static void Dismiss() { SendAway(Instance); }

    void Init() override;

private:
    Engine::Routine RunBar();
    Engine::Routine CycleTexts();

    Callback OnClose;
};

/// Sends the player to the store for a newer version.
class PopupUpdateGame final : public BasePopup {
public:
    static void Describe(Engine::TypeBuilder<PopupUpdateGame>& type);

    static inline Engine::Ref<PopupUpdateGame> Instance;

    static void Show() { Summon(Instance, "PopupUpdateGame").Open(); }
    static void Dismiss() { SendAway(Instance); }

    void ButtonClose() { Dismiss(); }
    void ButtonUpdateNow();
};

}  // namespace Game
