#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Game {
class MenuPanelManager;
}

namespace Game::GlobalComponent {

class Metro;
class MetroManager;

/// The screen on which a station is chosen. The game is paused for as long as it is shown.
class MetroPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MetroPanel>& type);

    /// How the chosen station pulses.
    struct AnimationSetup {
        static void Describe(Engine::TypeBuilder<AnimationSetup>& type);

        float Scale = 2.0f;                               ///< what it swells towards, in times its size
        Engine::Color StartColor = Engine::Color::White;  ///< while it swells
        Engine::Color EndColor = Engine::Color::White;    ///< while it shrinks
        float timePerFrame = 2.0f;                        ///< seconds a pulse
    };

    /// None until it has first been shown.
    static Engine::Ref<MetroPanel> Instance() { return instance; }

    float MetroMapMarkDefaultScale = 20.0f;  ///< the stations' `IconScale` outside the metro
    float MetroMapMarkScale = 40.0f;         ///< and inside
    float MetroMapMarkLift = 0.0f;           ///< how much higher the stations lie inside, over the marks beside them
    Engine::Color m_DefaultColor = Engine::Color::White;
    Engine::Ref<Engine::Animator> MetroPaneleAnimator;
    Engine::Ref<MenuPanelManager> MenuManager;
    AnimationSetup AnimationSettings;

    /// Not for a dead hero.
    void Open();

    /// Colours the stations: where he is, where he wants to go, and the rest.
    void CheckSelected();
    void AnimateMetro();

protected:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    static inline Engine::Ref<MetroPanel> instance;

    Engine::Ref<MetroManager> manager;
    Engine::Ref<Metro> animatedMetro;
    float timer = 0.0f;
};

}  // namespace Game::GlobalComponent
