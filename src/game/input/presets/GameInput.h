#pragma once

#include <optional>

#include "engine/math/Scalar.h"
#include "engine/scene/Component.h"
#include "game/input/InputFilter.h"
#include "game/input/InputSlot.h"

namespace Game::Inputs {

/// A preset: one way of turning controls into the hub's slots. It lives on the hub's object.
class GameInput : public Engine::Component {
public:
    /// The nearest solid thing that the game camera shows at this pixel; none where only triggers and things that the
    /// camera passes through are, rather than a point at the world's origin.
    static std::optional<Engine::Vector3> FindWaypointPosition(Engine::Vector2 screenPoint);

    bool ResetInputArray = true;  ///< whether the slots are cleared before each update

    virtual InputPreset PresetType() const = 0;
    virtual void UpdateInput(InputSlots& slots) = 0;

protected:
    /// Does nothing to a disabled slot.
    static void SetInput(InputSlots& slots, InputType type, InputSlot::Content value);
    /// Writes `Move`, smoothed.
    void SetMove(InputSlots& slots, Engine::Vector2 stick);

    InputFilter mouseFilter{10, 0.5f};
    float doubleClickTimeout = Engine::Math::Infinity;  ///< seconds since the middle button was pressed

private:
    InputFilter padFilter{10, 0.6f};
};

}  // namespace Game::Inputs
