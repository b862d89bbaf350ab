#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Game {

class MenuPanelManager;

/// Swaps the HUD for the cutscene panel and back. It stands on an object that is always active.
class CutscenePanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CutscenePanel>& type);

    static Engine::Ref<CutscenePanel> Instance() { return instance; }

    Engine::Ref<Engine::Animator> CutsceneAnimator;  ///< the `Picture` beside it is what `AnimatePanel` colours
    Engine::Ref<Engine::Animator> mainAnimator;      ///< the HUD
    Engine::Ref<MenuPanelManager> MenuManager;

    void Open();
    void Close();

protected:
    void OnCreate() override { instance = this; }

private:
    static inline Engine::Ref<CutscenePanel> instance;
};

}  // namespace Game
