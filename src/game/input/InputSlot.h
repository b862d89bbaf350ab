#pragma once

#include <array>
#include <variant>

#include "engine/math/Vector.h"
#include "game/input/InputType.h"

namespace Game::Inputs {

/// One kind of input, as the active preset last wrote it.
struct InputSlot {
    using Content = std::variant<std::monostate, bool, float, Engine::Vector2, Engine::Vector3>;

    bool Valid = false;  ///< written since the slots were last cleared, which most presets have done every frame
    InputType Type = InputType::Pan;
    Content Value;
    bool Enabled = false;  ///< whether presets may write it
};

/// One for each `InputType`, in its order.
using InputSlots = std::array<InputSlot, static_cast<std::size_t>(InputType::InputLast) + 1>;

}  // namespace Game::Inputs
