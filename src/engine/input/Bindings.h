#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/math/Vector.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// The keys that work one on-screen control.
struct ControlBinding {
    static void Describe(TypeBuilder<ControlBinding>& type);

    List<std::string> Keys;  ///< any of them presses the control
    std::string Up;          ///< these four drag it
    std::string Down;
    std::string Left;
    std::string Right;

    /// Whether a key that is already down takes hold when the control appears. Direction keys always do.
    bool Held = false;
    std::string Label;  ///< shown on the control; the first key unless set

    bool HasDirections() const { return !(Up.empty() && Down.empty() && Left.empty() && Right.empty()); }
    bool IsContinuous() const { return Held || HasDirections(); }
    /// Names the keys that press it now, none while they are only the mouse's buttons and the mouse is free.
    std::string Hint() const;

    /// Of length 1, or zero: where its keys pulled at any time in this frame.
    Vector2 Direction() const;
    /// Where its keys pulled at that place in the time that this frame stands for, from 0 (where it begins) to 1.
    Vector2 DirectionAt(float place) const;

    /// Whether its keys ask for the control to be pressed now; the mouse's buttons do only while it is captured.
    bool IsAskedFor() const;
    bool WasJustAskedFor() const;
};

enum class MouseSource {
    None,
    MoveX,  ///< pixels
    MoveY,
    LookX,  ///< pixels over the longer side of the screen, while the mouse is captured
    LookY,
    Wheel,  ///< notches
};

/// A number that keys and the mouse make together.
struct AxisBinding {
    static void Describe(TypeBuilder<AxisBinding>& type);

    List<std::string> Positive;  ///< keys; they are also the button of the same name
    List<std::string> Negative;
    MouseSource Mouse = MouseSource::None;
    float Scale = 1.0f;

    float Read() const;
};

/// The contents of content/config/Bindings.json.
struct Bindings {
    static void Describe(TypeBuilder<Bindings>& type);

    /// Throws when the file is faulty or names a key that does not exist.
    static Bindings Load();

    std::string CaptureKey;
    OrderedMap<std::string, ControlBinding> Controls;
    OrderedMap<std::string, AxisBinding> MouseOnControls;  ///< by the virtual axis that each is added to
    OrderedMap<std::string, AxisBinding> Axes;
};

}  // namespace Engine
