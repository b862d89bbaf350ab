#include "engine/input/Devices.h"

#include <limits>

#include "engine/platform/Screen.h"

namespace Engine {

namespace {

constexpr std::int64_t MouseFinger = std::numeric_limits<std::int64_t>::min();
constexpr std::array<std::string_view, 3> MouseKeys{"Mouse Left", "Mouse Right", "Mouse Middle"};

}  // namespace

void Devices::BeginFrame() {
    TypedText.clear();
    MouseDelta = {};
    MouseWheel = 0.0f;
    AgeTouches();
    if (Screen::IsCursorLocked()) {
        CancelTouch(MouseFinger);
    }
    if (std::exchange(mustReleaseAll, false)) {
        ReleaseAllNow();
    }
    while (!waiting.empty() && std::visit([this](const auto& event) { return Apply(event); }, waiting.front())) {
        waiting.pop_front();
    }
}

const ButtonState& Devices::Key(std::string_view name) const {
    static const ButtonState NeverPressed;
    const auto found = keys.find(name);
    return found == keys.end() ? NeverPressed : found->second;
}

std::string_view Devices::KeyOf(MouseButton button) {
    return MouseKeys.at(static_cast<std::size_t>(button));
}

bool Devices::HasKeyActivity() const {
    return std::ranges::any_of(keys, [](const auto& entry) { return entry.second.IsHeld() || entry.second.WentUp(); });
}

bool Devices::IsMouseKey(std::string_view name) {
    return std::ranges::find(MouseKeys, name) != MouseKeys.end();
}

bool Devices::Apply(const KeyEvent& event) {
    ButtonState& key = keys[event.Name];
    if (key.WentDown() || key.WentUp()) {
        return key.IsHeld() == event.IsDown;
    }
    key.Set(event.IsDown);
    return true;
}

bool Devices::Apply(const TextEvent& event) {
    TypedText += event.Text;
    return true;
}

bool Devices::Apply(const MouseMoveEvent& event) {
    MousePosition = event.Position;
    MouseDelta += event.Delta;
    return Apply(FingerEvent{MouseFinger, FingerEvent::Kind::Move, event.Position});
}

bool Devices::Apply(const MouseButtonEvent& event) {
    if (static_cast<std::size_t>(event.Button) >= MouseKeys.size()) {
        return true;
    }
    const auto button = static_cast<MouseButton>(event.Button);
    if (!Apply(KeyEvent{std::string(KeyOf(button)), event.IsDown})) {
        return false;
    }
    MousePosition = event.Position;
    if (button != MouseButton::Left || Screen::IsCursorLocked()) {
        return true;
    }
    const auto kind = event.IsDown ? FingerEvent::Kind::Down : FingerEvent::Kind::Up;
    return Apply(FingerEvent{MouseFinger, kind, event.Position});
}

bool Devices::Apply(const MouseWheelEvent& event) {
    MouseWheel += event.Notches;
    return true;
}

bool Devices::Apply(const FingerEvent& event) {
    Touch* touch = FindTouch(event.Finger);
    if (!touch) {
        if (event.What == FingerEvent::Kind::Down) {
            BeginTouch(event.Finger, event.Position);
        }
        return true;
    }
    const bool lifts = event.What == FingerEvent::Kind::Up;
    if (lifts && touch->Phase == TouchPhase::Began) {
        return false;
    }
    if (touch->Phase == TouchPhase::Still && event.Position != touch->Position) {
        touch->Phase = TouchPhase::Moved;
    }
    touch->Delta += event.Position - touch->Position;
    touch->Position = event.Position;
    if (lifts) {
        touch->Phase = TouchPhase::Ended;
        fingers.erase(event.Finger);
    }
    return true;
}

void Devices::AgeTouches() {
    touches.RemoveIf([](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.Phase = TouchPhase::Still;
        touch.Delta = {};
    }
}

void Devices::BeginTouch(std::int64_t source, Vector2 position) {
    int finger = 0;
    while (touches.FindIf([&](const Touch& touch) { return touch.Finger == finger; })) {
        ++finger;
    }
    fingers[source] = finger;
    touches.push_back({.Finger = finger, .Position = position, .StartPosition = position});
}

Touch* Devices::FindTouch(std::int64_t source) {
    const auto found = fingers.find(source);
    return found == fingers.end() ? nullptr
                                  : touches.FindIf([&](const Touch& touch) { return touch.Finger == found->second; });
}

void Devices::CancelTouch(std::int64_t source) {
    if (Touch* touch = FindTouch(source)) {
        touch->Phase = TouchPhase::Ended;
        touch->IsCancelled = true;
        fingers.erase(source);
    }
}

void Devices::ReleaseAllNow() {
    while (!fingers.empty()) {
        CancelTouch(fingers.begin()->first);
    }
    for (auto& [name, key] : keys) {
        key.Set(false);
    }
}

}  // namespace Engine
