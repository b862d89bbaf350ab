#pragma once

#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "engine/platform/InputEvent.h"

namespace Engine {

enum class MouseButton { Left, Right, Middle };

enum class TouchPhase { Began, Moved, Still, Ended };

/// A finger on the screen. So is the mouse while its left button is down, unless the cursor is locked.
struct Touch {
    int Finger = 0;  ///< the lowest number that was not in use when it came down
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{};        ///< pixels from the bottom left
    Vector2 Delta{};           ///< pixels moved since the frame before
    Vector2 StartPosition{};   ///< where it came down
    bool IsCancelled = false;  ///< it ended because the window was lost or the mouse captured, not by lifting
};

/// The devices, as they stood at the start of this frame. The game's own controls are read from `VirtualInput`; this is
/// for the back key, gestures and tools. Whatever goes down stays down for at least one frame.
namespace Input {

/// The part of the time that a frame stands for, from 0 (where it begins) to 1 (the frame itself), in which a key was
/// held. `Until` is 1 for a key still held at the end of it; both are 0 for a key that was not held at all.
struct KeySpan {
    float From = 0.0f;
    float Until = 0.0f;
};

/// Takes an event from a script or test as if it came from the window, for the next frame.
void Feed(const InputEvent& event);

/// Lets go of every key and cancels every touch in the next frame, for when their releases will never arrive.
void ReleaseAll();

/// Keys go by their names on a US keyboard: "W", "Space", "Left Shift", "Escape".
bool Key(std::string_view name);
bool KeyDown(std::string_view name);
bool KeyUp(std::string_view name);
/// The frame in which the key last went down; -1 if it never has.
int KeyDownFrame(std::string_view name);
/// The part of this frame's time in which the key was held, from 0 to 1: a slow frame counts a quick tap for no more
/// than its length.
float KeyShare(std::string_view name);
/// Whether the key was held at that place in the time that this frame stands for, from 0 (where it begins) to 1.
bool KeyHeldAt(std::string_view name, float place);
KeySpan KeyHeldSpan(std::string_view name);

/// What was typed in this frame, in UTF-8.
const std::string& TypedText();

bool Mouse(MouseButton button);
bool MouseDown(MouseButton button);
bool MouseUp(MouseButton button);
Vector2 MousePosition();  ///< pixels from the bottom left
Vector2 MouseDelta();     ///< pixels moved in this frame, also while captured
float MouseWheel();       ///< notches turned in this frame, positive away from the player

/// In the order in which they came down. A finger that lifted is listed for one more frame, as `Ended`.
const List<Touch>& Touches();

/// The keyboard's and the mouse's own named axes and buttons, as content/config/Bindings.json defines them
/// ("Horizontal", "Mouse X", "Mouse ScrollWheel", "Jump"). An unknown name reads 0 or false.
float Axis(std::string_view name);
bool Button(std::string_view name);
bool ButtonDown(std::string_view name);
bool ButtonUp(std::string_view name);

}  // namespace Input

}  // namespace Engine
