/*
 * Reads the table of key and mouse bindings and answers what its entries ask for in the current
 * frame. Load parses the document and checks the key names of controls and axes, so that a
 * misspelt one fails there and not as a control that never reacts. The bindings keep no input
 * state: their queries ask Input and Screen anew at each call.
 */
#include "engine/input/Bindings.h"

#include "engine/input/Devices.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/ContentReader.h"
#include "engine/reflection/Describe.h"
#include "engine/scene/content/Content.h"

namespace Engine {

namespace {

constexpr std::string_view BindingsPath = "config/Bindings";

// Both at once cancel out, as 1 - 1 gives 0; negative alone gives -1.
float Opposed(bool negative, bool positive) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

bool ReachesControls(const std::string& key) {
    return !Devices::IsMouseKey(key) || Screen::IsCursorLocked();
}

float ReadMouse(MouseSource source) {
    const float longerSide = std::max(Screen::Size().x, Screen::Size().y);
    // With a screen of 1920 by 1080, a move of 96 pixels is a look of 0.05. A free cursor gives
    // zero here, while MoveX and MoveY report the movement either way.
    const Vector2 look = Screen::IsCursorLocked() ? Input::MouseDelta() / longerSide : Vector2::Zero;
    switch (source) {
        case MouseSource::MoveX:
            return Input::MouseDelta().x;
        case MouseSource::MoveY:
            return Input::MouseDelta().y;
        case MouseSource::LookX:
            return look.x;
        case MouseSource::LookY:
            return look.y;
        case MouseSource::Wheel:
            return Input::MouseWheel();
        case MouseSource::None:
            break;
    }
    return 0.0f;
}

void CheckKeys(const List<std::string>& keys) {
    for (const std::string& key : keys) {
        // An empty name stands for a key that is not set. Mouse keys are passed before the lookup
        // of canonical names, which any other key must match exactly.
        if (!key.empty() && !Devices::IsMouseKey(key) && CanonicalKeyName(key) != key) {
            throw Error("there is no key named \"{}\"", key);
        }
    }
}

void CheckAllKeys(const Bindings& bindings) {
    CheckKeys({bindings.CaptureKey});
    for (const auto& [name, control] : bindings.Controls) {
        CheckKeys(control.Keys);
        CheckKeys({control.Up, control.Down, control.Left, control.Right});
    }
    for (const auto& [name, axis] : bindings.Axes) {
        CheckKeys(axis.Positive);
        CheckKeys(axis.Negative);
    }
}

}  // namespace

void ControlBinding::Describe(TypeBuilder<ControlBinding>& type) {
    type.Field("Keys", &ControlBinding::Keys);
    type.Field("Up", &ControlBinding::Up);
    type.Field("Down", &ControlBinding::Down);
    type.Field("Left", &ControlBinding::Left);
    type.Field("Right", &ControlBinding::Right);
    type.Field("Held", &ControlBinding::Held);
    type.Field("Label", &ControlBinding::Label);
}

std::string ControlBinding::Hint() const {
    // Only keys that press the control now: the mouse's buttons press it only while the mouse is captured.
    if (!Keys.empty() && !HasDirections() && std::ranges::none_of(Keys, ReachesControls)) {
        return {};
    }
    return Label.empty() && !Keys.empty() ? Keys.front() : Label;
}

Vector2 ControlBinding::Direction() const {
    // A key let go in this frame still pulls, for the part of the frame in which it was held.
    const auto pulls = [](const std::string& key) { return Input::KeyShare(key) > 0.0f; };
    // Up and right together give (1, 1), shortened to about (0.71, 0.71), so that a diagonal pulls
    // no harder than a single key. Opposite keys cancel.
    return Vector2{Opposed(pulls(Left), pulls(Right)), Opposed(pulls(Down), pulls(Up))}.Normalized();
}

Vector2 ControlBinding::DirectionAt(float place) const {
    const auto pulls = [place](const std::string& key) { return Input::KeyHeldAt(key, place); };
    return Vector2{Opposed(pulls(Left), pulls(Right)), Opposed(pulls(Down), pulls(Up))}.Normalized();
}

bool ControlBinding::IsAskedFor() const {
    // Opposite direction keys held together ask for nothing here, as Direction is then zero.
    return Direction() != Vector2::Zero ||
           std::ranges::any_of(Keys, [](const std::string& key) { return Input::Key(key) && ReachesControls(key); });
}

bool ControlBinding::WasJustAskedFor() const {
    const auto wentDown = [](const std::string& key) { return Input::KeyDown(key) && ReachesControls(key); };
    // Each key counts by itself, so pressing Right while Left is held is a new request although
    // Direction is zero.
    return std::ranges::any_of(Keys, wentDown) || wentDown(Up) || wentDown(Down) || wentDown(Left) || wentDown(Right);
}

void AxisBinding::Describe(TypeBuilder<AxisBinding>& type) {
    type.Field("Positive", &AxisBinding::Positive);
    type.Field("Negative", &AxisBinding::Negative);
    type.Field("Mouse", &AxisBinding::Mouse);
    type.Field("Scale", &AxisBinding::Scale);
}

float AxisBinding::Read() const {
    // Two positive keys count no more than one. Scale applies to the sum below, so keys and mouse
    // share it.
    const float keys = Opposed(std::ranges::any_of(Negative, Input::Key), std::ranges::any_of(Positive, Input::Key));
    return (keys + ReadMouse(Mouse)) * Scale;
}

void Bindings::Describe(TypeBuilder<Bindings>& type) {
    type.Field("CaptureKey", &Bindings::CaptureKey);
    type.Field("Controls", &Bindings::Controls);
    type.Field("MouseOnControls", &Bindings::MouseOnControls);
    type.Field("Axes", &Bindings::Axes);
}

Bindings Bindings::Load() {
    try {
        auto bindings = ReadJson<Bindings>(Content::Document(BindingsPath));
        // Inside the try, so that a bad key name is reported with the document's path in front,
        // like a failure to read it.
        CheckAllKeys(bindings);
        return bindings;
    } catch (const std::exception& error) {
        throw Error("{}.json: {}", BindingsPath, error.what());
    }
}

}  // namespace Engine
