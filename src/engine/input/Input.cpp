/*
 * Answers input queries by passing them on to the input system's Devices and its table of axes.
 * Nothing is stored here: key, mouse and touch calls read what Devices holds for this frame, while
 * axes and buttons are first looked up by name in Bindings. Feed and ReleaseAll only leave a
 * request, which Devices carries out when its next frame begins.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

Devices& TheDevices() {
    return SystemOf<InputSystem>().Devices;
}

bool AnyKeyOfButton(std::string_view name, bool (*test)(std::string_view key)) {
    // Null for an unknown name, which then reads as false. Only the positive keys make the button.
    const AxisBinding* binding = SystemOf<InputSystem>().Bindings.Axes.Find(name);
    return binding && std::ranges::any_of(binding->Positive, test);
}

}  // namespace

void Input::Feed(const InputEvent& event) {
    TheDevices().Queue(event);
}

void Input::ReleaseAll() {
    TheDevices().ReleaseAll();
}

bool Input::Key(std::string_view name) {
    return TheDevices().Key(name).IsHeld();
}

bool Input::KeyDown(std::string_view name) {
    return TheDevices().Key(name).WentDown();
}

bool Input::KeyUp(std::string_view name) {
    return TheDevices().Key(name).WentUp();
}

int Input::KeyDownFrame(std::string_view name) {
    return TheDevices().Key(name).DownFrame();
}

float Input::KeyShare(std::string_view name) {
    return TheDevices().KeyShare(name);
}

bool Input::KeyHeldAt(std::string_view name, float place) {
    return TheDevices().IsKeyHeldAt(name, place);
}

Input::KeySpan Input::KeyHeldSpan(std::string_view name) {
    return TheDevices().KeyHeldSpan(name);
}

const std::string& Input::TypedText() {
    return TheDevices().TypedText;
}

bool Input::Mouse(MouseButton button) {
    // Mouse buttons are kept as keys, so this is the same state as asking for "Mouse Left" by
    // name.
    return Key(Devices::KeyOf(button));
}

bool Input::MouseDown(MouseButton button) {
    return KeyDown(Devices::KeyOf(button));
}

bool Input::MouseUp(MouseButton button) {
    return KeyUp(Devices::KeyOf(button));
}

Vector2 Input::MousePosition() {
    return TheDevices().MousePosition;
}

Vector2 Input::MouseDelta() {
    return TheDevices().MouseDelta;
}

float Input::MouseWheel() {
    return TheDevices().MouseWheel;
}

const List<Touch>& Input::Touches() {
    return TheDevices().Touches();
}

float Input::Axis(std::string_view name) {
    const AxisBinding* binding = SystemOf<InputSystem>().Bindings.Axes.Find(name);
    return binding ? binding->Read() : 0.0f;
}

bool Input::Button(std::string_view name) {
    return AnyKeyOfButton(name, Key);
}

bool Input::ButtonDown(std::string_view name) {
    return AnyKeyOfButton(name, KeyDown);
}

bool Input::ButtonUp(std::string_view name) {
    // True as soon as one of the keys goes up, even if another still holds the button.
    return AnyKeyOfButton(name, KeyUp);
}

}  // namespace Engine
