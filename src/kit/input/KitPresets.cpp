/*
 * Translates sticks, buttons, touches and the mouse into slots such as Move, Rotate and Zoom, in a
 * different way for each control scheme. On an update a preset reads its sources in a fixed order
 * and writes to the slots it is handed; where several sources feed one slot, most are skipped
 * while at rest so that they leave the others' value alone. The pointer-driven presets share a
 * smoothing filter and the reading of pinches and twists. CustomInput differs: its values arrive
 * by calls and go straight into the hub's slots.
 */
#include "kit/input/KitPresets.h"

#include "engine/input/Input.h"
#include "engine/scene/Essentials.h"
#include "game/camera/utilities/CursorLocking.h"
#include "game/input/InputManager.h"
#include "game/input/presets/InputWrapper.h"

using namespace Engine;

namespace Game::Inputs {

namespace {

Vector2 WrappedAxes(std::string_view horizontal, std::string_view vertical) {
    return {InputWrapper::GetAxis(horizontal), InputWrapper::GetAxis(vertical)};
}

Vector2 MoveAxes() {
    return WrappedAxes("Horizontal", "Vertical");
}

Vector2 LookAxes() {
    return WrappedAxes("Horizontal_R", "Vertical_R");
}

Vector2 MouseAxes() {
    return WrappedAxes("Mouse X", "Mouse Y");
}

/// A trigger counts from half way.
bool IsPulledOrPressed(std::string_view name) {
    return InputWrapper::GetAxis(name) > 0.5f || InputWrapper::GetButton(name);
}

}  // namespace

REGISTER_CLASS(FPSInput);
REGISTER_CLASS(OrbitInput);
REGISTER_CLASS(RPGInput);
REGISTER_CLASS(RTSInput);
REGISTER_CLASS(CustomInput);

void FPSInput::Describe(TypeBuilder<FPSInput>& type) {
    type.Field("AlwaysAim", &FPSInput::AlwaysAim);
}

void FPSInput::UpdateInput(InputSlots& slots) {
    // The stick has priority: the mouse turns the view only while the stick rests and the cursor
    // is locked. With a free cursor the slot gets the stick's zero.
    const bool looksByMouse = LookAxes() == Vector2::Zero && Cameras::CursorLocking::IsLocked();
    SetInput(slots, InputType::Rotate, looksByMouse ? MouseAxes() : LookAxes());
    SetMove(slots, MoveAxes());
    SetInput(slots, InputType::Aim, AlwaysAim || IsPulledOrPressed("Aim"));
    SetInput(slots, InputType::Fire, IsPulledOrPressed("Fire"));
    SetInput(slots, InputType::Crouch, Input::Key("C") || InputWrapper::GetButton("Crouch"));
    SetInput(slots, InputType::Walk, InputWrapper::GetButton("Walk"));
    SetInput(slots, InputType::Jump, InputWrapper::GetButton("Jump"));
    SetInput(slots, InputType::Sprint, InputWrapper::GetButton("Sprint"));
}

Vector2 PointerInput::ReadPointer() {
    // The sample is taken even when filtering is off, so the filter has a current history if it is
    // switched on. A second call in a frame would count the same place twice.
    mouseFilter.AddSample(Input::MousePosition());
    return InputManager::Instance()->FilterInput ? mouseFilter.GetValue() : Input::MousePosition();
}

void PointerInput::SetIfAny(InputSlots& slots, InputType type, float value) {
    if (value != 0.0f) {
        SetInput(slots, type, value);
    }
}

void PointerInput::SetIfAny(InputSlots& slots, InputType type, Vector2 value) {
    if (value != Vector2::Zero) {
        SetInput(slots, type, value);
    }
}

void PointerInput::ReadPinchAndTwist(InputSlots& slots) {
    SetIfAny(slots, InputType::Zoom, InputWrapper::GetZoom("Zoom"));
    // A twist has one dimension, so it fills the horizontal part only.
    SetIfAny(slots, InputType::Rotate, Vector2{InputWrapper::GetRotation("Rotate"), 0.0f});
}

void OrbitInput::UpdateInput(InputSlots& slots) {
    // Read before the branch so that the filter is fed on touch devices too, although only
    // ReadMouse uses the result.
    const Vector2 pointer = ReadPointer();
    if (InputWrapper::Mobile) {
        ReadTouches(slots);
    } else {
        ReadMouse(slots, pointer);
    }
}

void OrbitInput::ReadTouches(InputSlots& slots) {
    if (const Vector2 pan = InputWrapper::GetPan("Pan"); pan != Vector2::Zero) {
        SetInput(slots, InputType::Pan, pan);
        // A pan excludes turning and zooming in the same frame, so a moving gesture is not read as
        // several.
        return;
    }
    SetIfAny(slots, InputType::Rotate, LookAxes());
    ReadPinchAndTwist(slots);
}

void OrbitInput::ReadMouse(InputSlots& slots, Vector2 pointer) {
    if (InputWrapper::GetButton("Pan")) {
        // This is the pointer's place, not its movement since the last frame.
        SetInput(slots, InputType::Pan, pointer);
    }
    SetIfAny(slots, InputType::Zoom, InputWrapper::GetAxis("Mouse ScrollWheel"));
    SetIfAny(slots, InputType::Rotate, LookAxes());
    if (Input::Mouse(MouseButton::Right)) {
        // Written even when the mouse is still, so a held right button takes precedence over the
        // stick read above.
        SetInput(slots, InputType::Rotate, MouseAxes());
    }
    // The timer counts the seconds since the last middle press. The exchange runs only on a press:
    // one that comes 0.2 seconds after the last compares 0.2 with the limit and starts again from
    // 0, so a quick third press counts as a double click too.
    doubleClickTimeout += Time::Delta();
    const bool isDoubleClick = Input::MouseDown(MouseButton::Middle) &&
                               std::exchange(doubleClickTimeout, 0.0f) < InputManager::DoubleClickTimeout;
    SetInput(slots, InputType::Reset, Input::Key("R") || isDoubleClick);
    SetMove(slots, MoveAxes());
}

void OverheadInput::Describe(TypeBuilder<OverheadInput>& type) {
    type.Field("MouseRotateDirection", &OverheadInput::MouseRotateDirection);
}

void OverheadInput::ReadCommon(InputSlots& slots) {
    constexpr float KeyZoom = 0.1f;
    if (InputWrapper::GetButton("RotatePan")) {
        const int direction = static_cast<int>(MouseRotateDirection);
        // The size picks the axis and the sign the sense: for -2 the vertical axis is read, and a
        // drag of 3 becomes -3. The result always goes into the horizontal part.
        const bool isHorizontal = direction == 1 || direction == -1;
        const bool isReversed = direction < 0;
        const float drag = isHorizontal ? MouseAxes().x : MouseAxes().y;
        SetInput(slots, InputType::Rotate, Vector2{isReversed ? -drag : drag, 0.0f});
    }
    SetIfAny(slots, InputType::Zoom, KeyZoom * (InputWrapper::GetAxis("ZoomIn") - InputWrapper::GetAxis("ZoomOut")));
    // Read after the keys, so a turning wheel has the last word on zoom.
    SetIfAny(slots, InputType::Zoom, InputWrapper::GetAxis("Mouse ScrollWheel"));
    SetInput(slots, InputType::Reset, Input::Key("R"));
    doubleClickTimeout += Time::Delta();
    SetInput(slots, InputType::Jump, InputWrapper::GetButton("Jump"));
}

void OverheadInput::ReadTurningKeys(InputSlots& slots) {
    const auto strength = [](const char* button) { return InputWrapper::GetButton(button) ? 1.0f : 0.0f; };
    // Left gives 1, right gives -1, and both together cancel to 0, which leaves the slot
    // untouched. The stick comes after and has the last word.
    SetIfAny(slots, InputType::Rotate, Vector2{strength("RotateLeft") - strength("RotateRight"), 0.0f});
    SetIfAny(slots, InputType::Rotate, LookAxes());
}

void OverheadInput::SetWaypoint(InputSlots& slots) {
    // Uses the raw pointer, not the smoothed one. If no point is found, the slot is left alone.
    if (const std::optional<Vector3> point = FindWaypointPosition(Input::MousePosition())) {
        SetInput(slots, InputType::WaypointPos, *point);
    }
}

void RPGInput::Describe(TypeBuilder<RPGInput>& type) {
    type.Inherits<OverheadInput>();
    type.Field("MoveOption", &RPGInput::MoveOption);
}

void RPGInput::UpdateInput(InputSlots& slots) {
    ReadCommon(slots);
    if (InputWrapper::Mobile) {
        ReadPinchAndTwist(slots);
    } else {
        ReadTurningKeys(slots);
    }
    if (MoveOption == MoveMethod::Stick) {
        SetMove(slots, MoveAxes());
    } else if (InputWrapper::GetButton("Waypoint")) {
        SetWaypoint(slots);
    }
}

void RTSInput::UpdateInput(InputSlots& slots) {
    constexpr float ShortestPan = 0.01f;  // seconds
    ReadCommon(slots);
    if (!InputWrapper::Mobile) {
        const Vector2 pointer = ReadPointer();
        // Letting go resets the time, so a new hold has to pass the threshold again. With frames
        // of 0.004 seconds the pan starts on the third, at 0.012.
        panTimeout = InputWrapper::GetButton("Pan") ? panTimeout + Time::Delta() : 0.0f;
        if (panTimeout > ShortestPan) {
            SetInput(slots, InputType::Pan, pointer);
        }
        // Placed after the pan, since turning by keys or stick may go on during it; on touch
        // devices a pan shuts out pinch and twist instead.
        ReadTurningKeys(slots);
    } else if (const Vector2 pan = InputWrapper::GetPan("Pan"); pan != Vector2::Zero) {
        SetInput(slots, InputType::Pan, pan);
    } else {
        ReadPinchAndTwist(slots);
    }
    SetMove(slots, MoveAxes());
    if (InputWrapper::GetButtonUp("Waypoint")) {
        SetWaypoint(slots);
    }
}

void CustomInput::OnWaypoint() {
    if (const std::optional<Vector3> point = FindWaypointPosition(Input::MousePosition())) {
        Write(InputType::WaypointPos, *point);
    }
}

void CustomInput::Write(InputType type, InputSlot::Content value) {
    // The slot's index is the number of the enum value, so the array has to follow the order of
    // InputType.
    InputSlot& slot = InputManager::Instance()->GetInputArray().at(static_cast<std::size_t>(type));
    slot.Value = value;
    slot.Valid = true;
}

}  // namespace Game::Inputs
