#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Game {

/// Draws the stretch of a beacon's ring that the hero hides from the camera over him while he walks up to it: the
/// stretch where the lens's line through him meets the ring beyond him. His legs and cape hid it, and the ring's sides
/// seemed to pass at his feet while they were still a step or two short of it; drawn over him, the line shows that it
/// lies before his feet until he stands on it. Only that short stretch is drawn so, and only over him: what stands
/// before him hides it as it hides him, and it is not drawn where a wall or a car stands between the lens and it.
class RingOverHero final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RingOverHero>& type);

    float Radius = 1.02f;  ///< the ring's outer edge, in its object's units
    float Reach = 2.5f;    ///< metres on the ground outside the ring within which the hero has it drawn over him
    bool IsShown = false;  ///< whether it was drawn over him in the last frame

protected:
    void OnAfterFrame() override;

private:
    static constexpr float HeroMiddle = 0.9f;  ///< metres above his feet

    Engine::Vector3 restPosition;  ///< its own place and size under the ring, from which it is pulled to the lens
    Engine::Vector3 restScale = Engine::Vector3::One;
    bool isRestKnown = false;
};

}  // namespace Game
