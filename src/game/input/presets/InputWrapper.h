#pragma once

#include <string_view>

#include "engine/math/Vector.h"

namespace Game::Inputs {

/// What the kit's presets read: the touch kit, or else keys and mouse. Gestures exist only in the touch kit.
class InputWrapper {
public:
    static inline bool Mobile = false;  ///< the hub sets it at every update

    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static float GetZoom(std::string_view name);
    static float GetRotation(std::string_view name);
    static Engine::Vector2 GetPan(std::string_view name);
};

}  // namespace Game::Inputs
