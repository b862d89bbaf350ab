#pragma once

#include <functional>

#include "game/app/tutorial/TutorialData.h"
#include "game/core/popups/BasePopup.h"
#include "game/core/utilities/Utilss.h"

namespace Engine {
class Canvas;
class Picture;
}  // namespace Engine

namespace Game {

class HandTut;
class HoleMask;
class TapContinue;
class TutorialContent;

/// Dims the screen and points the player at one control, which stays pressable. An element without a record is hidden.
class PopupTutorial final : public BasePopup {
public:
    static void Describe(Engine::TypeBuilder<PopupTutorial>& type);

    static inline Engine::Ref<PopupTutorial> Instance;

    Engine::Ref<Game::HandTut> HandTut;
    Engine::Ref<Engine::Picture> bg;
    Engine::Ref<TutorialContent> tutorialContent;
    Engine::Ref<HoleMask> holeMask;
    Engine::Ref<TapContinue> tapContinue;
    std::function<void()> actCallback;  ///< for a caller to keep beside the overlay; the overlay never calls it
    float timeDelayDefault = 1.0f;      ///< real seconds before the elements appear

    static void Show(Engine::Ref<Engine::Transform> control, std::optional<HandTutData> hand,
                     std::optional<TutorialContentData> content = {}, std::optional<HoleMaskData> hole = {},
                     std::optional<TapContinueData> tap = {}, std::optional<DelayData> delay = {});
    static void Dismiss();
    void ButtonClose() { Dismiss(); }

    /// Lifts a control over the dimming. It takes touches only while the hand points at it.
    void AddCanvas(Engine::SceneObject& control, Engine::SceneObject& handHolder, std::optional<HandTutData> hand);
    void RemoveCanvas();
    void AddHandWorldSpace(Engine::SceneObject& control, Engine::SceneObject& handHolder);
    void RemoveHandWorldSpace();

private:
    Engine::Ref<Engine::Transform> parent;  ///< the lifted control
    Engine::Ref<Engine::Transform> handParent;
    Engine::Ref<Engine::Canvas> lift;  ///< stays on the control afterwards, where it changes nothing
};

}  // namespace Game
