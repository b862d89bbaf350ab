/*
 * Turns a heading by look input and keeps its pitch within the limits of a camera's store, as two
 * separate steps.
 */
#include "game/camera/modes/Steering.h"

#include "game/camera/config/Config.h"

using namespace Engine;

namespace Game::Cameras {

CameraMath::Heading Turned(CameraMath::Heading heading, Vector2 look, const Config& config) {
    return {heading.Yaw + config.GetFloat("RotationSpeedX") * look.x,
            heading.Pitch + config.GetFloat("RotationSpeedY") * look.y};
}

CameraMath::Heading WithinPitchLimits(CameraMath::Heading heading, const Config& config) {
    // The change of sign swaps the ends: limits of -30 and 60 degrees allow pitches from -60 to
    // 30.
    const float lowest = -config.GetFloat("RotationYMax") * Math::DegreesToRadians;
    const float highest = -config.GetFloat("RotationYMin") * Math::DegreesToRadians;
    return {heading.Yaw, Math::Clamp(heading.Pitch, lowest, highest)};
}

}  // namespace Game::Cameras
