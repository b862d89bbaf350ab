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
    /// The part of this frame's time, from 0 to 1, in which the key was held. A key let go in the frame was held for
    /// the start of it; a tap that began and ended inside the frame, only for its own length. Without the times of its
    /// changes, a key counts as held for the whole frame while it is held.
    float KeyShare(std::string_view name) const;
    /// Whether the key was held at that place in the time that this frame stands for, from 0 (where it begins) to 1.
    bool IsKeyHeldAt(std::string_view name, float place) const;
    Input::KeySpan KeyHeldSpan(std::string_view name) const;
    static std::string_view KeyOf(MouseButton button);
    static bool IsMouseKey(std::string_view name);

    /// Whether any key is held or has just been let go.
    bool HasKeyActivity() const;

    const List<Touch>& Touches() const { return touches; }

    /// The key that captures and frees the mouse. A mouse button pressed or let go after it in the same frame waits for
    /// the next one, and so is read as the key left the mouse: a click on a control once freed, a blow once captured.
    std::string CaptureKey;

    std::string TypedText;
    Vector2 MousePosition;
    Vector2 MouseDelta;
    float MouseWheel = 0.0f;

private:
    /// Each answers false when the event must wait for the next frame.
    bool Apply(const KeyEvent& event, bool isFresh);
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
    /// The part of the frame's time in which a key was held, from 0 (where that time begins) to 1.
    struct HeldSpan {
        float From = 0.0f;
        float Until = 1.0f;
    };

    /// Of a tap pressed and released at those places in a frame of that many seconds.
    static HeldSpan TapSpan(float pressedAt, float releasedAt, float frame);

    std::map<std::string, HeldSpan, std::less<>> spans;  ///< of the keys that changed in this frame at a known time
    bool hadSpans = false;                               ///< in the frame before
    std::size_t staleCount = 0;  ///< of the waiting events, those that already waited through a frame
    List<Touch> touches;
    std::map<std::int64_t, int> fingers;  ///< from the platform's number for a finger to ours
    bool mustReleaseAll = false;
    bool wasCaptureKeyPressed = false;  ///< in this frame
};

}  // namespace Engine
