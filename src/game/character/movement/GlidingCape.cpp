/*
 * Lowers the cape's highest lift while the hero glides and restores it afterwards.
 */
#include "game/character/movement/GlidingCape.h"

#include "engine/effects/Cape.h"
#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(GlidingCape);

void GlidingCape::Describe(TypeBuilder<GlidingCape>& type) {
    type.Field("GlidingLift", &GlidingCape::GlidingLift);
}

void GlidingCape::OnFrame() {
    if (!glider) {
        glider = Find<AnimationController>();
    }
    if (!cloth) {
        cloth = FindInChildren<Cape>();
        if (!cloth) {
            return;
        }
        // Read before the first change below, or the gliding limit would pass for the usual one.
        // With 12, a usual 60 drops to 12, but 8 stays 8.
        usualLift = cloth->HighestLift;
    }
    cloth->HighestLift = glider && glider->IsGliding() ? std::min(GlidingLift, usualLift) : usualLift;
}

}  // namespace Game::Character
