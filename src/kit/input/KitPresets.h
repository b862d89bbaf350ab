#pragma once

#include "engine/base/Enumeration.h"
#include "game/input/presets/GameInput.h"

namespace Game::Inputs {

// The presets of the camera kit and its demos. All but the last read `InputWrapper`.

class FPSInput final : public GameInput {
public:
    static void Describe(Engine::TypeBuilder<FPSInput>& type);

    bool AlwaysAim = false;

    InputPreset PresetType() const override { return InputPreset::FPS; }
    void UpdateInput(InputSlots& slots) override;
};

/// A preset that pans, zooms and turns by pointer or gesture.
class PointerInput : public GameInput {
protected:
    /// The pointer's place, smoothed if the hub says so. Call it once a frame.
    Engine::Vector2 ReadPointer();
    /// Both leave the slot alone for a zero.
    static void SetIfAny(InputSlots& slots, InputType type, float value);
    static void SetIfAny(InputSlots& slots, InputType type, Engine::Vector2 value);
    static void ReadPinchAndTwist(InputSlots& slots);
};

class OrbitInput final : public PointerInput {
public:
    InputPreset PresetType() const override { return InputPreset::Orbit; }
    void UpdateInput(InputSlots& slots) override;

private:
    void ReadTouches(InputSlots& slots);
    void ReadMouse(InputSlots& slots, Engine::Vector2 pointer);
};

/// Which mouse axis turns the view while "RotatePan" is held: one unit for the horizontal axis, two for the vertical
/// one, and a negative value turns the other way.
enum class MousePanRotDirection { Vertical_D = -2, Horizontal_L = -1, Horizontal_R = 1, Vertical_U = 2 };

/// A preset for a view from above.
class OverheadInput : public PointerInput {
public:
    static void Describe(Engine::TypeBuilder<OverheadInput>& type);

    MousePanRotDirection MouseRotateDirection = MousePanRotDirection::Vertical_U;

protected:
    /// What the two have in common: turning by the mouse, zooming, resetting and jumping.
    void ReadCommon(InputSlots& slots);
    static void ReadTurningKeys(InputSlots& slots);
    static void SetWaypoint(InputSlots& slots);
};

enum class MoveMethod { Waypoint, Stick };

class RPGInput final : public OverheadInput {
public:
    static void Describe(Engine::TypeBuilder<RPGInput>& type);

    MoveMethod MoveOption = MoveMethod::Waypoint;

    InputPreset PresetType() const override { return InputPreset::RPG; }
    void UpdateInput(InputSlots& slots) override;
};

class RTSInput final : public OverheadInput {
public:
    InputPreset PresetType() const override { return InputPreset::RTS; }
    void UpdateInput(InputSlots& slots) override;

private:
    float panTimeout = 0.0f;  ///< seconds for which the pan button has been held
};

/// Reads nothing: code writes the slots, even disabled ones, and they keep their values.
class CustomInput final : public GameInput {
public:
    CustomInput() { ResetInputArray = false; }

    InputPreset PresetType() const override { return InputPreset::Custom; }
    void UpdateInput(InputSlots&) override {}

    void OnPan(Engine::Vector2 value) { Write(InputType::Pan, value); }
    void OnZoom(float value) { Write(InputType::Zoom, value); }
    void OnRotate(Engine::Vector2 value) { Write(InputType::Rotate, value); }
    void OnMove(Engine::Vector2 value) { Write(InputType::Move, value); }
    void OnAim(bool value) { Write(InputType::Aim, value); }
    void OnFire(bool value) { Write(InputType::Fire, value); }
    void OnCrouch(bool value) { Write(InputType::Crouch, value); }
    void OnWalk(bool value) { Write(InputType::Walk, value); }
    void OnSprint(bool value) { Write(InputType::Sprint, value); }
    void OnJump(bool value) { Write(InputType::Jump, value); }
    void OnDie(bool value) { Write(InputType::Die, value); }
    /// Writes the point under the pointer, if there is one.
    void OnWaypoint();

private:
    static void Write(InputType type, InputSlot::Content value);
};

}  // namespace Game::Inputs

template <>
struct Engine::EnumRange<Game::Inputs::MousePanRotDirection> {
    static constexpr int First = -2;
    static constexpr int Last = 2;
};
