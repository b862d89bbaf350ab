#pragma once

#include "game/input/panels/ControlPanel.h"
#include "game/input/panels/TwoThumbs.h"

namespace Engine {
class Picture;
}  // namespace Engine

namespace Game::Inputs {

class ControlButtonManager;

/// Switches every stick and aim pad below it with itself.
class CarControlPanel final : public ControlPanel {
public:
    void OnOpen() override { SetSticksEnabled(true); }
    void OnClose() override { SetSticksEnabled(false); }

private:
    void SetSticksEnabled(bool isEnabled);
};

/// A panel whose get-out button appears only once the hero has had time to get in.
class BoardedControlPanel : public ControlPanel {
public:
    static void Describe(Engine::TypeBuilder<BoardedControlPanel>& type);

    Engine::Ref<Engine::SceneObject> GetOutButton;
    float GetInAnimationLength = 0.0f;  ///< seconds

    void OnOpen() override;
    void OnClose() override;

private:
    void DefferedGetOutButtonActivate();
};

class BikeControlPanel final : public BoardedControlPanel {
public:
    static void Describe(Engine::TypeBuilder<BikeControlPanel>& type);

    Engine::List<Engine::Ref<Joystick>> Joysticks;
    Engine::Ref<ControlButtonManager> ButtonManager;

    void OnOpen() override;
    void OnClose() override;

private:
    void SetWidgetsEnabled(bool isEnabled);
};

class TankControlPanel final : public BoardedControlPanel {
public:
    static void Describe(Engine::TypeBuilder<TankControlPanel>& type);

    /// Throws until the panel has been shown.
    static Engine::Ref<TankControlPanel> Instance();

    Engine::Ref<Engine::Picture> ReloadIndicator;  ///< the gun fills it

protected:
    void OnCreate() override { instance = this; }

private:
    static inline Engine::Ref<TankControlPanel> instance;
};

class MechControlPanel final : public BoardedControlPanel, public TwoThumbs {
public:
    static void Describe(Engine::TypeBuilder<MechControlPanel>& type);

    /// Throws until the panel has been shown.
    static Engine::Ref<MechControlPanel> Instance();

    Engine::Ref<Engine::Picture> ReloadIndicator;  ///< the launcher fills it
    Engine::Ref<Engine::SceneObject> RotateRight;
    Engine::Ref<Engine::SceneObject> RotateLeft;
    bool isBigFoot =
        false;  ///< a template's mark of the big-foot mech; the two turning buttons are shown on request for any mech

    /// Shows the two buttons for turning on the spot, until the panel closes.
    void EnableToSideRotationButtons();
    void OnOpen() override;
    void OnClose() override;

protected:
    void OnCreate() override { instance = this; }

private:
    static inline Engine::Ref<MechControlPanel> instance;
};

/// Its get-out button waits 5 s, for the rotor to start.
class HelicopterControlPanel final : public BoardedControlPanel, public TwoThumbs {
public:
    static void Describe(Engine::TypeBuilder<HelicopterControlPanel>& type);

    /// Throws until the panel has been shown.
    static Engine::Ref<HelicopterControlPanel> Instance();

    HelicopterControlPanel();

    Engine::Ref<Engine::Picture> ReloadIndicator;  ///< the rockets fill it

    void OnOpen() override;
    void OnClose() override;

protected:
    void OnCreate() override { instance = this; }

private:
    static inline Engine::Ref<HelicopterControlPanel> instance;
};

}  // namespace Game::Inputs
