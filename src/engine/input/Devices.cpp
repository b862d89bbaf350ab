/*
 * Applies queued events to keys, touches and mouse values, once per frame. BeginFrame clears what
 * belongs to one frame, ages the touches, carries out a requested release and then runs the queue
 * through the Apply overloads until one answers false; that event and those behind it wait in
 * their order. A key event with a known time also leaves a span, from which the share and place
 * queries are answered; a key without one counts for the whole frame or not at all. The frame
 * count must have advanced before BeginFrame runs, since WentDown and WentUp compare against it.
 */
#include "engine/input/Devices.h"

#include <algorithm>
#include <limits>

#include "engine/base/Time.h"
#include "engine/platform/Screen.h"

namespace Engine {

namespace {

// Shares the fingers map with the platform's finger numbers, so it takes the far end of the range
// to stay apart from them.
constexpr std::int64_t MouseFinger = std::numeric_limits<std::int64_t>::min();
// In the order of MouseButton, whose value is the index.
constexpr std::array<std::string_view, 3> MouseKeys{"Mouse Left", "Mouse Right", "Mouse Middle"};

/// The least that a tap inside one frame pulls for, in seconds: as long as a frame at 20 frames a second. A window
/// that cannot tell when its keys changed hands them over as if both ends of a tap came at the end of the frame.
constexpr float ShortestTap = 0.05f;

}  // namespace

Devices::HeldSpan Devices::TapSpan(float pressedAt, float releasedAt, float frame) {
    // In a frame of 0.1 seconds the floor is 0.5, so a tap from 0.5 to 0.6 becomes 0.1 to 0.6. A
    // frame of 0.05 seconds or less is filled whole. The frame must be longer than zero, which the
    // caller checks.
    const float floor = std::min(ShortestTap / frame, 1.0f);
    const float length = std::max(releasedAt - pressedAt, floor);
    // Where the times do not leave room for the floor, it ends at the release, or begins at the start of the frame.
    const float from = std::clamp(std::min(pressedAt, releasedAt - length), 0.0f, 1.0f - length);
    return {from, from + length};
}

void Devices::BeginFrame() {
    TypedText.clear();
    MouseDelta = {};
    MouseWheel = 0.0f;
    AgeTouches();
    // Comes after AgeTouches, which would otherwise remove the ended touch before it could be
    // seen.
    if (Screen::IsCursorLocked()) {
        CancelTouch(MouseFinger);
    }
    if (std::exchange(mustReleaseAll, false)) {
        ReleaseAllNow();
    }
    hadSpans = !spans.empty();
    spans.clear();
    wasCaptureKeyPressed = false;
    const auto apply = [this](const auto& event) {
        if constexpr (std::is_same_v<std::decay_t<decltype(event)>, KeyEvent>) {
            return Apply(event, staleCount == 0);
        } else {
            return Apply(event);
        }
    };
    while (!waiting.empty() && std::visit(apply, waiting.front())) {
        waiting.pop_front();
        staleCount -= staleCount > 0 ? 1 : 0;
    }
    // If two events stay and one arrives later, the next frame applies the first two without a
    // time and only the third with one.
    staleCount = waiting.size();
}

const ButtonState& Devices::Key(std::string_view name) const {
    static const ButtonState NeverPressed;
    const auto found = keys.find(name);
    return found == keys.end() ? NeverPressed : found->second;
}

std::string_view Devices::KeyOf(MouseButton button) {
    return MouseKeys.at(static_cast<std::size_t>(button));
}

float Devices::KeyShare(std::string_view name) const {
    const auto found = spans.find(name);
    // A key let go at 0.25 has the span 0 to 0.25 and answers 0.25, though IsHeld is already
    // false.
    return found != spans.end() ? found->second.Until - found->second.From : Key(name).IsHeld() ? 1.0f : 0.0f;
}

bool Devices::IsKeyHeldAt(std::string_view name, float place) const {
    const auto found = spans.find(name);
    // Until itself is excluded: a key let go at 0.25 no longer counts as held at 0.25.
    return found != spans.end() ? found->second.From <= place && place < found->second.Until : Key(name).IsHeld();
}

Input::KeySpan Devices::KeyHeldSpan(std::string_view name) const {
    const auto found = spans.find(name);
    if (found != spans.end()) {
        return {found->second.From, found->second.Until};
    }
    return Key(name).IsHeld() ? Input::KeySpan{0.0f, 1.0f} : Input::KeySpan{};
}

bool Devices::HasKeyActivity() const {
    // A key held for the start of the last frame only is let go in this one.
    return hadSpans || !spans.empty() ||
           std::ranges::any_of(keys, [](const auto& entry) { return entry.second.IsHeld() || entry.second.WentUp(); });
}

bool Devices::IsMouseKey(std::string_view name) {
    return std::ranges::find(MouseKeys, name) != MouseKeys.end();
}

bool Devices::Apply(const KeyEvent& event, bool isFresh) {
    // An event that waited through a frame was counted in that frame's share.
    const float frame = Time::UnscaledDelta();
    const bool isTimed = isFresh && event.Age >= 0.0f && frame > 0.0f;
    // Age counts back from the frame's end: 0.005 seconds in a frame of 0.02 gives the place 0.75.
    const float place = isTimed ? 1.0f - std::clamp(event.Age / frame, 0.0f, 1.0f) : 0.0f;
    ButtonState& key = keys[event.Name];
    if (key.WentDown() || key.WentUp()) {
        if (key.IsHeld() == event.IsDown) {
            return true;
        }
        // A tap inside one frame: it stays held for the frame, as the quickest tap must be seen, but it pulls only
        // between its press and its release.
        const auto span = spans.find(event.Name);
        if (isTimed && key.WentDown() && span != spans.end()) {
            span->second = TapSpan(span->second.From, place, frame);
        }
        return false;
    }
    key.Set(event.IsDown);
    wasCaptureKeyPressed = wasCaptureKeyPressed || (event.IsDown && event.Name == CaptureKey);
    if (isTimed) {
        spans[event.Name] = event.IsDown ? HeldSpan{place, 1.0f} : HeldSpan{0.0f, place};
    }
    return true;
}

bool Devices::Apply(const TextEvent& event) {
    TypedText += event.Text;
    return true;
}

bool Devices::Apply(const MouseMoveEvent& event) {
    MousePosition = event.Position;
    MouseDelta += event.Delta;
    // A move never has to wait, so the delta above is added once; an event that waits is applied
    // again from the top.
    return Apply(FingerEvent{MouseFinger, FingerEvent::Kind::Move, event.Position});
}

bool Devices::Apply(const MouseButtonEvent& event) {
    if (static_cast<std::size_t>(event.Button) >= MouseKeys.size()) {
        return true;
    }
    if (wasCaptureKeyPressed) {
        return false;
    }
    const auto button = static_cast<MouseButton>(event.Button);
    // Tried before anything else changes, as a release in the frame of its press stops here and is
    // repeated whole in the next. Passed as not fresh, a mouse button leaves no span.
    if (!Apply(KeyEvent{std::string(KeyOf(button)), event.IsDown}, false)) {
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
    // Leaves before Position and Delta change, because the same lift is applied again next frame.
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
        // The platform's number can start a new touch at once, while the ended one stays listed
        // until AgeTouches.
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
    // With 0 and 2 in the list, the new finger is 1. Ended touches that are still listed keep
    // their number.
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
    // CancelTouch erases the entry, so the loop takes the first one afresh. It ends because an
    // entry in fingers has its touch in the list.
    while (!fingers.empty()) {
        CancelTouch(fingers.begin()->first);
    }
    for (auto& [name, key] : keys) {
        key.Set(false);
    }
}

}  // namespace Engine
