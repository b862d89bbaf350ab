#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Picture;
}  // namespace Engine

namespace Game::Inputs {

class KnobPad;

/// An arrow on the rim of a stick's base that lights while the thumb leans its way, by a finger or by a key. The
/// thumb of a car's stick moves only a little at speed, where a key turns the wheels by little, and the lit arrow says
/// which way it steers all the same.
class StickArrow final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StickArrow>& type);

    Engine::Color LitColor = Engine::Color::White;
    float LitFrom = 0.05f;  ///< of the stick's range that the thumb leans towards the arrow

    /// How far the thumb leans towards the arrow, in the stick's ranges; negative away from it.
    float Lean() const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Engine::Ref<KnobPad> stick;
    Engine::Ref<Engine::Picture> picture;
    Engine::Color restingColor;
};

}  // namespace Game::Inputs
