#pragma once

#include <optional>

#include "game/input/widgets/AxisPad.h"

namespace Engine {
class Widget;
}  // namespace Engine

namespace Game::Inputs {

/// A pad that shows a thumb on a base. Both go back to where they were laid out when the finger lifts.
class KnobPad : public AxisPad {
public:
    static void Describe(Engine::TypeBuilder<KnobPad>& type);

    Engine::Ref<Engine::Widget> Thumb;
    Engine::Ref<Engine::Widget> Base;
    int MovementRange = 100;  ///< canvas units from the base to the thumb at full deflection

    void LetGo() override;

protected:
    float RangeInPixels() const;
    Engine::Vector2 BasePixel() const;
    /// From the base to the finger, along the axes in use, in ranges.
    Engine::Vector2 Deflection() const;
    void ShowAt(Engine::Vector2 basePixel, Engine::Vector2 thumbPixel);

private:
    struct Places {
        Engine::Vector2 Thumb;
        Engine::Vector2 Base;
    };

    std::optional<Places> restingPlaces;  ///< while the two are away from them
};

}  // namespace Game::Inputs
