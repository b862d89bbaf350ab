#pragma once

#include <deque>
#include <map>

#include "engine/input/ButtonState.h"
#include "engine/input/Input.h"
#include "engine/platform/InputEvent.h"

namespace Engine {

/// Turns the platform's events into the state that `Input` reports, one frame at a time.
class Devices {
public:
    void Queue(const InputEvent& event) { waiting.push_back(event); }

    /// Applies the waiting events in order. It stops before one that would undo a change of this same frame, so the
    /// quickest tap is still seen held once.
    void BeginFrame();

    void ReleaseAll() { mustReleaseAll = true; }

    /// The mouse's buttons are the keys "Mouse Left", "Mouse Right" and "Mouse Middle".
    const ButtonState& Key(std::string_view name) const;
    static std::string_view KeyOf(MouseButton button);
    static bool IsMouseKey(std::string_view name);

    /// Whether any key is held or has just been let go.
    bool HasKeyActivity() const;

    const List<Touch>& Touches() const { return touches; }

    std::string TypedText;
    Vector2 MousePosition;
    Vector2 MouseDelta;
    float MouseWheel = 0.0f;

private:
    /// Each answers false when the event must wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const MouseWheelEvent& event);
    bool Apply(const FingerEvent& event);

    void AgeTouches();
    void BeginTouch(std::int64_t source, Vector2 position);
    Touch* FindTouch(std::int64_t source);
    void CancelTouch(std::int64_t source);
    void ReleaseAllNow();

    std::deque<InputEvent> waiting;
    std::map<std::string, ButtonState, std::less<>> keys;
    List<Touch> touches;
    std::map<std::int64_t, int> fingers;  ///< from the platform's number for a finger to ours
    bool mustReleaseAll = false;
};

}  // namespace Engine
