/*
 * These components draw the demo scenes' menus and turn a pressed button into a change of input
 * preset, camera target, cursor or effect. The base class draws the buttons, a derived scene names
 * the modes on offer, and the name of a pressed button picks the virtual set-up to run. Drawing
 * and reacting happen in the same pass, in OnAfterFrame, and a menu's buttons exist only while its
 * toggle is open. The camera, input and effect managers are shared, so a set-up acts on the whole
 * scene. A separate help screen describes the current camera mode and watches whether the camera's
 * target is a dead player.
 */
#include "kit/camera/demo/DemoMenus.h"

#include "engine/base/WallClock.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/debug/DebugGui.h"
#include "game/camera/CameraManager.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/SpringEffects.h"
#include "game/camera/effects/TurningEffects.h"
#include "game/camera/utilities/CursorLocking.h"
#include "game/character/player/Player.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/input/InputManager.h"
#include "kit/camera/demo/DemoCharacters.h"

using namespace Engine;
using namespace Game::Cameras;
using Game::Inputs::InputManager;
using Game::Inputs::InputPreset;

namespace Game::Character::Demo {

namespace {

constexpr float ToggleWidth = 150.0f;
constexpr float EffectButtonWidth = 100.0f;

void SetPreset(InputPreset preset) {
    InputManager::Instance()->SetInputPreset(preset);
}

void SetTarget(Ref<Transform> target) {
    CameraManager::Instance()->SetCameraTarget(target);
}

// A scene without an effect manager is fine: the set-ups can call this anyway, and nothing
// happens.
void StopEffects() {
    if (const Ref<EffectManager> effects = EffectManager::Instance()) {
        effects->StopAll();
    }
}

// The projector is optional, so a scene that has none passes through here without effect.
void ShowProjector(bool isShown) {
    if (const Ref<Extras::RTSProjector> projector = Extras::RTSProjector::Instance) {
        isShown ? projector->Enable() : projector->Disable();
    }
}

void HideCrosshair() {
    if (const Ref<Weapons::TargetManager> targets = Weapons::TargetManager::Instance()) {
        targets->HideCrosshair = true;
    }
}

// Creates the effect but does not play it, so that the caller can set its fields before calling
// Play.
template <class Effect>
Ref<Effect> StartEffect() {
    return EffectManager::Instance()->Create<Effect>();
}

}  // namespace

// Sets the frame rate and seeds the shared random source. The seed is the millisecond part of the
// time of day, so it lies between 0 and 999: at 43200250 ms after midnight it is 250. An override
// must call this one to keep both.
void CameraDemoMenus::OnCreate() {
    constexpr int FramesASecond = 60;
    constexpr double MillisecondsASecond = 1000.0;
    Platform::SetTargetFrameRate(FramesASecond);
    const double sinceMidnight = WallClock::Now().TimeOfDay().TotalMilliseconds();
    Random::Shared() = RandomSource(static_cast<std::uint64_t>(std::fmod(sinceMidnight, MillisecondsASecond)));
}

// Draws a column of buttons and runs the set-up of the one that was pressed. The first button lies
// 40 pixels below the menu's corner, which leaves room for the toggle and a gap of 10, and the
// others follow at steps of MenuRow.
void CameraDemoMenus::ShowGameModes() {
    const float width = ModeButtonWidth();
    float y = gameModesGUIPos.y + ButtonHeight + 10.0f;
    for (const std::string& name : ModeNames()) {
        // The label is also the key for the comparisons below, so a name in ModeNames must match
        // one of them letter for letter. A name that matches none still gets a button, but
        // pressing it changes nothing.
        if (DebugGui::Button({gameModesGUIPos.x, y, width, ButtonHeight}, name)) {
            // "LookAt" and "Debug" have nothing to set up.
            if (name == "ThirdPerson") {
                SetupThirdPerson();
            } else if (name == "RTS") {
                SetupRTS();
            } else if (name == "RPG") {
                SetupRPG();
            } else if (name == "Orbit") {
                SetupOrbit();
            } else if (name == "Dead") {
                SetupDead();
            } else if (name == "FPS") {
                SetupFPS();
            }
        }
        y += MenuRow;
    }
}

void CameraDemoMenus::DisplayEffects() {
    float y = effectsGUIPos.y + ButtonHeight + 10.0f;
    // Draws one button and moves y on to the next row whether or not it was pressed, so the order
    // of the calls below is the order on the screen. It captures y by reference for that reason.
    const auto button = [&](const std::string& name) {
        const bool pressed = DebugGui::Button({effectsGUIPos.x, y, EffectButtonWidth, ButtonHeight}, name);
        y += MenuRow;
        return pressed;
    };
    if (button("Earthquake")) {
        StartEffect<Earthquake>()->Play();
    }
    if (button("Yes")) {
        StartEffect<Yes>()->Play();
    }
    if (button("No")) {
        StartEffect<No>()->Play();
    }
    if (button("FireKick")) {
        StartEffect<FireKick>()->Play();
    }
    if (button("Stomp")) {
        StartEffect<Stomp>()->Play();
    }
    if (button("Fall")) {
        const Ref<Fall> fall = StartEffect<Fall>();
        // The impact is set between creation and Play, so the effect starts with this value.
        fall->ImpactVelocity = 2.0f;
        fall->Play();
    }
    if (button("Explosion")) {
        const Ref<ExplosionCFX> blast = StartEffect<ExplosionCFX>();
        const Vector3 camera = CameraManager::Instance()->ViewCamera->GetTransform().Position();
        // The blast lands on the plane at height 0, less than about 2 metres to the side of the
        // camera. With the camera at (5, 3, 5) and an offset of (1, 0.6, -1) it goes to (6, 0, 4);
        // the height of both is dropped.
        const Vector3 offset = Random::Shared().InsideUnitSphere() * 2.0f;
        blast->position = {camera.x + offset.x, 0.0f, camera.z + offset.z};
        blast->Play();
    }
    // HasSprintEffect is tested first, because calling button already draws it and takes up a row.
    // Scenes without the effect therefore show no trace of it.
    if (HasSprintEffect() && button("Sprint")) {
        const Ref<SprintShake> shake = StartEffect<SprintShake>();
        // Looping is turned off before Play, so a press of the button does not start a repeating
        // shake.
        shake->Loop = false;
        shake->Play();
    }
}

void CameraDemoMenus::Describe(TypeBuilder<CameraDemoMenus>& type) {
    type.Field("effectsGUIPos", &CameraDemoMenus::effectsGUIPos);
    type.Field("gameModesGUIPos", &CameraDemoMenus::gameModesGUIPos);
    type.Field("showGameModes", &CameraDemoMenus::showGameModes);
    type.Method("SetupThirdPerson", &CameraDemoMenus::SetupThirdPerson);
    type.Method("SetupFPS", &CameraDemoMenus::SetupFPS);
    type.Method("SetupRTS", &CameraDemoMenus::SetupRTS);
    type.Method("SetupRPG", &CameraDemoMenus::SetupRPG);
    type.Method("SetupOrbit", &CameraDemoMenus::SetupOrbit);
    type.Method("SetupLookAt", &CameraDemoMenus::SetupLookAt);
    type.Method("SetupDead", &CameraDemoMenus::SetupDead);
    type.Method("SetupDebug", &CameraDemoMenus::SetupDebug);
}

// The toggle writes a click straight into isOpen, and the flag is read after that, so a menu opens
// or closes in the same pass as the click.
bool CameraDemoMenus::MenuToggle(Vector2 at, const char* label, bool& isOpen) {
    DebugGui::Toggle({at.x, at.y, ToggleWidth, ButtonHeight}, label, isOpen);
    return isOpen;
}

// The common path of four set-ups: the target comes from the derived scene, then the preset, the
// cursor and the effects follow. The cursor is locked for ThirdPerson and FPS and left free for
// RTS and RPG, where the player needs the pointer to click on the ground.
void PlainTargetDemo::FollowTarget(InputPreset preset, bool locksCursor) {
    SetTarget(CurrentTarget());
    SetPreset(preset);
    locksCursor ? CursorLocking::Lock() : CursorLocking::Unlock();
    StopEffects();
}

void PlainTargetDemo::SetupThirdPerson() {
    FollowTarget(InputPreset::ThirdPerson, true);
}

void PlainTargetDemo::SetupFPS() {
    FollowTarget(InputPreset::FPS, true);
}

void PlainTargetDemo::SetupRTS() {
    FollowTarget(InputPreset::RTS, false);
}

void PlainTargetDemo::SetupRPG() {
    FollowTarget(InputPreset::RPG, false);
}

// Unlike the set-ups above, this one leaves the camera's target as it is.
void PlainTargetDemo::SetupOrbit() {
    SetPreset(InputPreset::Orbit);
    CursorLocking::Unlock();
    StopEffects();
}

// Target, preset and cursor stay as the previous set-up left them; just the running effects end.
void PlainTargetDemo::SetupDead() {
    StopEffects();
}

REGISTER_CLASS(DemoMain);

void DemoMain::Describe(TypeBuilder<DemoMain>& type) {
    type.Inherits<CameraDemoMenus>();
    type.Field("Player", &DemoMain::Player);
    type.Field("displayEffects", &DemoMain::displayEffects);
}

// A Player assigned in the scene takes precedence, and the camera's target is searched only when
// there is none. The search has to come before SetupThirdPerson, which reads the player's
// transform and so needs one to be found by then.
void DemoMain::OnStart() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (!Player && cameras->CameraTarget) {
        Player = cameras->CameraTarget->Find<Character::Player>();
    }
    SetupThirdPerson();
}

void DemoMain::OnAfterFrame() {
    if (MenuToggle(effectsGUIPos, "Camera effects", displayEffects)) {
        DisplayEffects();
    }
    if (MenuToggle(gameModesGUIPos, "Game modes", showGameModes)) {
        ShowGameModes();
    }
}

// Dead and FPS have no button in this scene. SetupFPS can still be called by the name that the
// base class registers.
List<std::string> DemoMain::ModeNames() const {
    return {"ThirdPerson", "RTS", "RPG", "Orbit", "LookAt"};
}

// For the modes in which the hero is steered directly: the ground mark is switched off, as no goal
// is being clicked.
void DemoMain::FollowTheHero(InputPreset preset) {
    SetTarget(Player->GetTransform());
    SetPreset(preset);
    ShowProjector(false);
}

// For the modes seen from overhead, where goals are clicked on the ground: the mark is switched
// on, and the crosshair is hidden.
void DemoMain::FromAbove(InputPreset preset) {
    SetPreset(preset);
    ShowProjector(true);
    SetTarget(Player->GetTransform());
    HideCrosshair();
}

void DemoMain::SetupThirdPerson() {
    FollowTheHero(InputPreset::ThirdPerson);
}

void DemoMain::SetupFPS() {
    FollowTheHero(InputPreset::FPS);
}

void DemoMain::SetupRTS() {
    FromAbove(InputPreset::RTS);
}

void DemoMain::SetupRPG() {
    FromAbove(InputPreset::RPG);
}

void DemoMain::SetupOrbit() {
    SetPreset(InputPreset::Orbit);
    ShowProjector(false);
    HideCrosshair();
}

REGISTER_CLASS(DummyDemo);

void DummyDemo::Describe(TypeBuilder<DummyDemo>& type) {
    type.Inherits<CameraDemoMenus>();
    type.Field("player", &DummyDemo::player);
    type.Field("showEffects", &DummyDemo::showEffects);
    type.Field("displayEffects", &DummyDemo::displayEffects);
}

void DummyDemo::OnAfterFrame() {
    // While showEffects is false the toggle itself is not drawn either, and displayEffects keeps
    // its last value until the menu is offered again.
    if (showEffects && MenuToggle(effectsGUIPos, "Camera effects", displayEffects)) {
        DisplayEffects();
    }
    if (MenuToggle(gameModesGUIPos, "Camera modes", showGameModes)) {
        ShowGameModes();
    }
}

List<std::string> DummyDemo::ModeNames() const {
    return {"ThirdPerson", "RTS", "RPG", "Orbit", "LookAt", "Dead", "FPS", "Debug"};
}

REGISTER_CLASS(MultiplayerDemo);

void MultiplayerDemo::Describe(TypeBuilder<MultiplayerDemo>& type) {
    type.Inherits<CameraDemoMenus>();
    type.Field("playersParent", &MultiplayerDemo::playersParent);
    type.Field("switchPlayers", &MultiplayerDemo::switchPlayers);
    type.State("players", &MultiplayerDemo::players);
    type.State("currentPlayer", &MultiplayerDemo::currentPlayer);
}

// Collects the players among the direct children of playersParent and skips children without a
// Player. They are first all made remote, and then the first is released, so exactly one is
// steered at the start. With no players found, currentPlayer stays as it was.
void MultiplayerDemo::OnCreate() {
    // This override replaces the base version, so the frame rate and the random seed depend on
    // this call.
    CameraDemoMenus::OnCreate();
    for (const Ref<Transform>& child : playersParent->Children()) {
        if (const Ref<Character::Player> each = child->Find<Character::Player>()) {
            each->Remote = true;
            players.push_back(each);
        }
    }
    if (!players.empty()) {
        currentPlayer = players.front();
        currentPlayer->Remote = false;
    }
}

void MultiplayerDemo::OnStart() {
    if (currentPlayer) {
        SetTarget(currentPlayer->GetTransform());
    }
}

// Gives a null target when no player has been chosen, which happens when playersParent held none.
Ref<Transform> MultiplayerDemo::CurrentTarget() const {
    return currentPlayer ? Ref<Transform>(currentPlayer->GetTransform()) : nullptr;
}

void MultiplayerDemo::OnAfterFrame() {
    if (MenuToggle(effectsGUIPos, "Switch players", switchPlayers)) {
        SwitchPlayers();
    }
    if (MenuToggle(gameModesGUIPos, "Camera modes", showGameModes)) {
        ShowGameModes();
    }
}

List<std::string> MultiplayerDemo::ModeNames() const {
    return {"ThirdPerson", "RTS", "RPG", "Orbit", "LookAt", "Dead", "FPS"};
}

// Draws "Select None" 40 pixels below the corner and the players under it, at 80, 120 and so on.
// Deselecting makes the current player remote but keeps him in currentPlayer, so the camera and
// later set-ups still have him as their target.
void MultiplayerDemo::SwitchPlayers() {
    constexpr float Width = 120.0f;
    float y = effectsGUIPos.y + MenuRow;
    if (DebugGui::Button({effectsGUIPos.x, y, Width, ButtonHeight}, "Select None") && currentPlayer) {
        currentPlayer->Remote = true;
    }
    for (int index = 0; index < players.Count(); ++index) {
        y += MenuRow;
        // The labels count from 1 while the list counts from 0, so "Select Player 1" picks
        // players[0].
        if (DebugGui::Button({effectsGUIPos.x, y, Width, ButtonHeight}, fmt::format("Select Player {}", index + 1))) {
            if (currentPlayer) {
                // The old player is made remote before the new one is released. The order matters
                // when the same player is picked again: he ends up steered, whereas the reverse
                // order would leave him remote.
                currentPlayer->Remote = true;
            }
            currentPlayer = players[index];
            currentPlayer->Remote = false;
            SetTarget(currentPlayer->GetTransform());
        }
    }
}

REGISTER_CLASS(HelpScreen);

void HelpScreen::Describe(TypeBuilder<HelpScreen>& type) {
    type.Field("guiPos", &HelpScreen::guiPos);
    type.Field("showLiveGUIPos", &HelpScreen::showLiveGUIPos);
    type.Field("show", &HelpScreen::show);
    type.Field("showLiveGUI", &HelpScreen::showLiveGUI);
    type.Method("Show", &HelpScreen::Show);
}

void HelpScreen::OnFrame() {
    // The key flips the same flag that the Help toggle edits, so either can undo the other.
    if (Input::KeyDown("H")) {
        show = !show;
    }
}

void HelpScreen::OnAfterFrame() {
    constexpr float HelpWidth = 100.0f;
    constexpr float LiveWidth = 150.0f;
    constexpr float Height = 30.0f;
    DebugGui::Toggle({guiPos.x, guiPos.y, HelpWidth, Height}, "Help", show);
    DebugGui::Toggle({showLiveGUIPos.x, showLiveGUIPos.y, LiveWidth, Height}, "Live configuration", showLiveGUI);
    if (show) {
        Show(false);
    }
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (const Ref<CameraMode> mode = cameras->GetCurrentCameraMode()) {
        // Copied on each pass rather than on a change, so a mode that becomes current later picks
        // up the setting as well.
        mode->EnableLiveGUI = showLiveGUI;
    }
    const Ref<Transform> target = cameras->CameraTarget;
    const Ref<Character::Player> hero = target ? target->Find<Character::Player>() : nullptr;
    // This message does not depend on show, so a dead hero gets it even with the help hidden.
    if (hero && hero->Dead) {
        Show(true);
    }
}

namespace {

// Modes without a text of their own, such as FPS, give an empty string, and the box then holds
// just the general keys.
std::string ModeHelp(Modes::Type type) {
    switch (type) {
        case Modes::Type::ThirdPerson:
            return "WASD - move around the scene\nRight mouse button - Aim\nLeft mouse button - Shoot\n"
                   "Space - jump\nC - crouch\nLShift - Sprint\nCapsLock - Walk\n"
                   "----------------------------\nYou can use gamepad as well!\n";
        case Modes::Type::RTS:
            return "Use Right mouse button to set waypoint position.\nUse Right mouse button to attack enemies.\n"
                   "To move the camera move your mouse to screen.\nborder, use WSAD or drag the scene.\n"
                   "Use Mouse scrollwheel to zoom the camera.\nUse '[' and ']' to rotate the camera.\n";
        case Modes::Type::RPG:
            return "Use Right mouse button to set waypoint position.\nUse Right mouse button to attack enemies.\n"
                   "Use Mouse scrollwheel to zoom the camera.\nUse '[' and ']' to rotate the camera.\n";
        case Modes::Type::LookAt:
            return "Randomly choose camera position and target.\n"
                   "You can click on LookAt button again to repeat\nthe process.\n";
        case Modes::Type::Orbit:
            return "Use Right mouse button to rotate the camera.\nUse Left right mouse button to pan the camera.\n"
                   "Use Mouse scrollwheel to zoom the camera.\n"
                   "Use Middle mouse double-click button to reset camera target\n";
        case Modes::Type::Dead:
            return "Camera without controls, just rotating around\ncharacter.\n";
        default:
            return {};
    }
}

}  // namespace

// Draws one of two boxes at the same place, 30 pixels below guiPos so that it clears the toggle.
// The message for a dead hero needs 50 pixels of height, the full help 200. Without a current
// camera mode the help is cut down to the general keys.
void HelpScreen::Show(bool dieInfo) {
    constexpr float TextSize = 12.0f;
    constexpr float Width = 300.0f;
    constexpr float Top = 30.0f;
    const float height = dieInfo ? 50.0f : 200.0f;
    std::string text;
    if (dieInfo) {
        text = "Press 'R' to resurect player.";
    } else {
        const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode();
        text = std::string("Press Tab to lock mouse cursor\nPress Escape to unlock it\n") +
               "Press 'H' to show/hide this window\n\n" + (mode ? ModeHelp(mode->Type()) : std::string());
    }
    DebugGui::Box({guiPos.x, guiPos.y + Top, Width, height}, text, TextSize);
}

}  // namespace Game::Character::Demo
