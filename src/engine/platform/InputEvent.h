#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Vector.h"

namespace Engine {

/// A key went down or up. Keys that are held do not repeat.
struct KeyEvent {
    std::string Name;  ///< of the key in that place on a US keyboard: "W", "Space", "Left Shift", "Escape", "Keypad 0"
    bool IsDown = false;
    /// How long before the frame took it the key changed, in seconds; below 0 when that is not known. A slow frame
    /// uses it to count only the part of its time in which the key was held.
    float Age = -1.0f;
};

/// Characters were typed, in UTF-8.
struct TextEvent {
    std::string Text;
};

struct MouseMoveEvent {
    Vector2 Position;  ///< pixels from the bottom left of the screen
    Vector2 Delta;     ///< pixels, y up; goes on while the mouse is captured
};

struct MouseButtonEvent {
    int Button = 0;  ///< 0 left, 1 right, 2 middle
    bool IsDown = false;
    Vector2 Position;  ///< pixels from the bottom left of the screen
};

struct MouseWheelEvent {
    float Notches = 0.0f;  ///< positive away from the user
};

/// A finger on a real touch screen. The mouse never shows as one, nor a finger as the mouse.
struct FingerEvent {
    enum class Kind { Down, Move, Up };

    std::int64_t Finger = 0;
    Kind What = Kind::Down;
    Vector2 Position;  ///< pixels from the bottom left of the screen
};

/// Something that the player did, as the device reports it.
using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, MouseWheelEvent, FingerEvent>;

/// A key's name as `KeyEvent` spells it, from any spelling of upper and lower case; empty when no key has that name.
std::string CanonicalKeyName(std::string_view name);

}  // namespace Engine
