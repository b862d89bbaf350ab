#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/input/InputType.h"

namespace Game::Character {
class Player;
}  // namespace Game::Character

namespace Game::Character::Demo {

/// What the three demo scenes have in common: menus of camera modes and effects, at two corners of the screen, drawn
/// over the scene. None of the set-ups switches the camera's mode: each scene starts in the one that it shows.
class CameraDemoMenus : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraDemoMenus>& type);

    Engine::Vector2 effectsGUIPos;    ///< pixels from the top left
    Engine::Vector2 gameModesGUIPos;  ///< the same
    bool showGameModes = false;

    virtual void SetupThirdPerson() = 0;
    virtual void SetupFPS() = 0;
    virtual void SetupRTS() = 0;
    virtual void SetupRPG() = 0;
    virtual void SetupOrbit() = 0;
    /// The look-at mode needs no set-up in the demos, nor does the debug camera.
    void SetupLookAt() {}
    virtual void SetupDead() {}
    void SetupDebug() {}

    /// One button for each entry of `ModeNames`, which calls the set-up of that name.
    void ShowGameModes();
    /// One button for each camera effect, which plays it.
    void DisplayEffects();

protected:
    static constexpr float MenuRow = 40.0f;  ///< pixels from one button to the next
    static constexpr float ButtonHeight = 30.0f;

    /// Same frame rate, and a random start from the time of day.
    void OnCreate() override;

    virtual Engine::List<std::string> ModeNames() const = 0;
    virtual float ModeButtonWidth() const { return 100.0f; }
    virtual bool HasSprintEffect() const { return false; }

    /// A toggle that opens a menu at `at`; says whether the menu is open.
    static bool MenuToggle(Engine::Vector2 at, const char* label, bool& isOpen);
};

/// The demos whose target is a plain object rather than the hero's controls.
class PlainTargetDemo : public CameraDemoMenus {
public:
    void SetupThirdPerson() final;
    void SetupFPS() final;
    void SetupRTS() final;
    void SetupRPG() final;
    void SetupOrbit() final;
    void SetupDead() final;

protected:
    virtual Engine::Ref<Engine::Transform> CurrentTarget() const = 0;

private:
    void FollowTarget(Inputs::InputPreset preset, bool locksCursor);
};

/// A demo in which the hero is the target.
class DemoMain final : public CameraDemoMenus {
public:
    static void Describe(Engine::TypeBuilder<DemoMain>& type);

    Engine::Ref<Character::Player> Player;
    bool displayEffects = false;

    void SetupThirdPerson() override;
    void SetupFPS() override;
    void SetupRTS() override;
    void SetupRPG() override;
    void SetupOrbit() override;

protected:
    void OnStart() override;
    void OnAfterFrame() override;
    Engine::List<std::string> ModeNames() const override;
    bool HasSprintEffect() const override { return true; }

private:
    void FollowTheHero(Inputs::InputPreset preset);
    void FromAbove(Inputs::InputPreset preset);
};

/// A demo in which a plain object is the target.
class DummyDemo final : public PlainTargetDemo {
public:
    static void Describe(Engine::TypeBuilder<DummyDemo>& type);

    Engine::Ref<Engine::Transform> player;
    bool showEffects = false;  ///< whether the effects menu is offered
    bool displayEffects = false;

protected:
    void OnAfterFrame() override;
    Engine::List<std::string> ModeNames() const override;
    Engine::Ref<Engine::Transform> CurrentTarget() const override { return player; }
};

/// A demo of several heroes, one steered at a time; the others stand remote.
class MultiplayerDemo final : public PlainTargetDemo {
public:
    static void Describe(Engine::TypeBuilder<MultiplayerDemo>& type);

    Engine::Ref<Engine::Transform> playersParent;  ///< whose children are the players
    Engine::List<Engine::Ref<Character::Player>> players;
    Engine::Ref<Character::Player> currentPlayer;
    bool switchPlayers = false;

    void SwitchPlayers();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;
    Engine::List<std::string> ModeNames() const override;
    float ModeButtonWidth() const override { return 120.0f; }
    Engine::Ref<Engine::Transform> CurrentTarget() const override;
};

/// How to drive the current camera mode, in a box; H shows and hides it. It also offers the configuration's tuning
/// window, and tells a dead hero how to rise.
class HelpScreen final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HelpScreen>& type);

    Engine::Vector2 guiPos;          ///< pixels from the top left
    Engine::Vector2 showLiveGUIPos;  ///< the same
    bool show = true;
    bool showLiveGUI = false;

    void Show(bool dieInfo);

protected:
    void OnFrame() override;
    void OnAfterFrame() override;
};

}  // namespace Game::Character::Demo
