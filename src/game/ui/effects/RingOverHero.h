#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Draws the stretch of a beacon's ring that the hero hides from the camera over him while he walks up to it: the
/// stretch where the lens's line through him meets the ring beyond him. His legs and cape hid it, and the ring's sides
/// seemed to pass at his feet while they were still a step or two short of it; drawn over him, the line shows that it
/// lies before his feet until he stands on it. Only that short stretch is drawn so, so that a ring that runs into a
/// wall beside him is not seen through the wall.
class RingOverHero final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RingOverHero>& type);

    float Radius = 1.02f;  ///< the ring's outer edge, in its object's units
    float Reach = 2.5f;    ///< metres on the ground outside the ring within which the hero has it drawn over him
    bool IsShown = false;  ///< whether it was drawn over him in the last frame

protected:
    void OnAfterFrame() override;
};

}  // namespace Game
